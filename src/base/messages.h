#ifndef MSREVERSE_BASE_MESSAGES_H_
#define MSREVERSE_BASE_MESSAGES_H_

// Every text that the tool prints, in Chinese (the default) and in English.
// A text may hold "{}" placeholders, which the console fills with the
// message's arguments in order (see console.h).

#include <cstddef>
#include <span>
#include <string_view>

enum class Language {
  kChinese,
  kEnglish,
};

enum class MessageId {
  // The mode dialogue.
  kMenuTitle,
  kMenuMode0,
  kMenuMode1,
  kMenuMode2,
  kMenuMode3,
  kMenuPrompt,
  kMenuPromptAgain,
  // Progress lines.
  kLoading,     // {} file name; no line end
  kConverting,  // {} source name; no line end
  kDone,
  // Closing lines.
  kAllDone,
  kFilesInReversed,
  kConstantsModuleNote,
  kTroopListingNote,
  kSideBySideNote,
  kCompleteModuleNote,
  kTroopListingFileName,  // the name of the troop listing's file
  kIncompleteModuleNote,
  kMergeAllDone,
  kMergeWritten,
  kFilesNotWritten,    // {} count
  kFilesNotConverted,  // {} count
  // Fatal errors.
  kOpenFailure,         // {} file name
  kHintMoveProgram,
  kHintCheckFolder,     // {} folder
  kHintTranslationFile,
  kUnexpectedToken,     // {} file name, {} line, {} what, {} token found
  kUnexpectedEnd,       // {} file name, {} line, {} what
  kCutShort,            // {} file name, {} line, {} record, {} count
  kUnsupportedVersion,  // {} file name, {} header line
  kBlockTooLarge,
  // What a format error says was expected.
  kExpectText,
  kExpectWholeNumber,
  kExpectNumber,
  kExpectCount,
  kExpectPrefixed,  // {} prefix
  kExpectWord,      // {} word
  kExpectHeader,    // {} header
  kExpectWord64,
  // Reports and notices.
  kLeftOver,             // {} file, {} count, {} line, {} tokens
  kNoticeCount,          // {} cases
  kVariablesMissing,     // {} file name
  kNamesFileMissing,     // {} file name
  kSourceFileMissing,    // {} file name, {} source name
  kMissingKindReferences,  // {} file name, {} count, {} reference prefix
  kPressAnyKey,
  kNotWritten,
  kOutOfRange,           // on standard output
  kOutOfRangeDetail,     // on standard error: {} line, {} value
  kOutOfRangeRepeated,   // {} reference prefix, {} count
  kUndefinedOperation,   // {} code; no line end
  kUndefinedRepeated,    // {} count, {} first code
  kMissingEndState,      // {} partner, {} start state
  kWriteFailure,         // {} path, {} reason
  kFolderNotCreated,     // {} folder, {} reason
  kFurtherWriteFailures,  // {} count, {} reason
  kEarlierFilesRemoved,  // {} count
  kUpgradeOutOfRange,    // {} troop id, {} target
  kVoiceOver,
  kNotAStringRecord,     // {} line number
  kNotAStringRecordAfterRecord,  // {} line number
  // Mode 3: what a compiled file holds that no source gives back.
  kTroopModifierLost,     // {} line, {} troop id
  kTroopValueBeyondBits,  // {} line, {} troop id
  kUpperCaseIds,          // {} file
  kGlobalUsesMayDiffer,
  kGlobalUsesMissing,
  kQuickStringsRenumbered,
  kQuickStringsRepeated,  // {} count of operands
  kLocalsUnassigned,      // {} count of blocks, {} the first block
  kLocalsRenumbered,      // {} count of blocks, {} the first block
  kScriptCallsUntagged,   // {} count of operands
  kIdsNotPythonNames,     // {} file, {} count, {} first id, {} its new id
  // The conversation merge.
  kMergePairedByPosition,
  kMergeChangedIds,      // {} count
  kMergeRekeyedLines,    // {} count
  kMergeRemovedDialogs,  // {} count
  kMergeUntranslated,    // {} count
  kMergeSkipped,         // {} count, {} csv file
  // The command line.
  kUsage,
  kHelp,             // {} version
  kVersion,          // {} version
  kUnknownOption,    // {} option
  kMissingValue,     // {} option
  kBadMode,          // {} value
  kBadLanguage,      // {} value
  kTwoFolders,       // {} second folder
  kNoSuchFolder,     // {} folder
  kPromptEnded,
  // Reasons of a write failure.
  kReasonNotAFolder,
  kReasonNoPermission,
  kReasonDiskFull,
  kReasonReadOnly,
  kReasonIsAFolder,
  kReasonFileInPlace,
  kReasonOther,  // {} the system's own text
  // Mode 3: music, meshes, postfx, info pages, quests, particle systems.
  kTrackFlagsLackBits,            // {} file name of the track
  kParticleRotationSpeedMissing,  // {} id of the first such system
  // Scene props, tableau materials, presentations and simple triggers.
  kScenePropHitPoints,  // {} prop id, {} hit points field, {} from the flags
  // Sounds, factions, party templates and parties (mode 3).
  kSoundSampleOutOfRange,   // {} sound id, {} position
  kSoundTableNotDerived,    // {} position, {} file name
  kFactionRelationsDiffer,  // {} id, {} other id, {} value, {} other value
  kFactionRelationLost,     // {} id, {} other id
  kIdOutsideIdentifierRule,  // {} file name, {} id
  kCountCopiesDiffer,       // {} file name, {} count, {} copy
  kPartyCopiesDiffer,       // {} party id, {} first, {} copy
  kBearingNotExact,         // {} party id, {} bearing
  // Items and map icons (mode 3); each told once per file, naming the first
  // item concerned, with the number of items.
  kItemNamesDiffer,       // {} item id, {} name, {} other copy, {} count
  kItemIdChanges,         // {} item id, {} count
  kItemHitPointsLost,     // {} item id, {} hit points, {} count
  kItemStatsBeyondRange,  // {} item id, {} count
  // Scenes, actions and skins (mode 3).
  kSceneIdsDisagree,               // {} compiled id, {} source id
  kScenePassageUnnamed,            // {} scene, {} passage number
  kScenePassageReachesEarlier,     // {} scene, {} passage number, {} name
  kSceneChestTroopUnnamed,         // {} scene, {} troop number
  kSceneChestTroopReachesEarlier,  // {} scene, {} troop number, {} name
  kActionNameRepeated,             // {} name
  kActionWithoutSequenceCount,     // {} line number
  kSkinKeyIdDisagrees,             // {} skin, {} key id
  kSkinsBeyondLimit,               // {} count
  kCount,  // the number of messages; not a message
};

inline constexpr size_t kMessageCount =
    static_cast<size_t>(MessageId::kCount);

struct MessageTexts {
  MessageId id;
  std::string_view chinese;
  std::string_view english;
};

// Every message in the order of MessageId, for the tests that check that
// each one has both texts and the same placeholders in both.
extern const MessageTexts kMessageTable[kMessageCount];

// The English text of a message that counts something, for a count of one:
// "1 file could not be written", not "1 files". `count_arg` is the place of
// the count among the message's arguments.
struct EnglishSingular {
  MessageId id;
  size_t count_arg;
  std::string_view english_one;
};

// The singular of `id`, or null when its English counts nothing.
const EnglishSingular* english_singular(MessageId id);

// Every singular, for the test that checks their placeholders.
std::span<const EnglishSingular> english_singulars();

// The language of every later message; Chinese until set.
void set_language(Language language);
Language language();

// The text of `id` in the chosen language.
std::string_view message_text(MessageId id);

// The text of `id` in `language`.
std::string_view message_text_in(MessageId id, Language language);

#endif  // MSREVERSE_BASE_MESSAGES_H_
