// Every message of the tool, in Chinese and in English.

#include "base/messages.h"

namespace {

using enum MessageId;

// Holds each message as a pair of texts, Chinese and English, and hands out the one for the
// language in force. set_language stores the choice; message_text reads it and picks the column of
// kMessageTable through message_text_in. That table is indexed by the number of the message id,
// and a check at compile time keeps its rows in that order. A second, shorter table gives English
// wordings for a count of one, which walk_message in the console code prefers when they fit.
// Nothing is filled in here: the texts go out with their "{}" holes, and the console code puts the
// arguments in.
Language chosen_language = Language::kChinese;

}  // namespace

// The Chinese texts are the tool's own and are printed exactly as users have
// always seen them; a few of them were English from the start and stay so.
constexpr MessageTexts kMessageTable[kMessageCount] = {
    {kMenuTitle, "选择一个模式\n", "Choose a mode\n"},
    {kMenuMode0,
     "0.反编译模式，此模式生成的py文件可以直接丢Module System编译\n",
     "0. Decompile: the written .py files compile with the Module System\n"},
    {kMenuMode1,
     "1.注释模式，此模式会将TROOP+xxx解析为trp_xxx字符串，但不可以直接编译\n",
     "1. Annotate: troop operands TROOP+xxx become trp_xxx names; for "
     "reading, not for compiling\n"},
    {kMenuMode2, "2.合并conversation.txt，用于修正不规范修改的txt\n",
     "2. Merge conversation.txt: carry changed dialog ids into dialogs.csv\n"},
    {kMenuMode3,
     "3.可读模式，此模式用mod文件夹中的txt把VAR+xxx、QSTR+xxx、ITEM+xxx等解析为"
     "$变量、@字符串和itm_xxx等名字，生成的py文件可以直接丢Module System编译\n",
     "3. Readable: the mod folder's txt files turn VAR+xxx, QSTR+xxx, "
     "ITEM+xxx and the like into $variables, @strings, itm_xxx and other "
     "names; the written .py files compile with the Module System\n"},
    {kMenuPrompt, "请选择模式(输入0/1/2/3)：", "Choose a mode (enter 0/1/2/3): "},
    {kMenuPromptAgain, "请输入0、1、2或3：", "Please enter 0, 1, 2 or 3: "},
    {kLoading, "正在载入{}............", "Loading {}............"},
    {kConverting, "正在反编译{}............", "Writing {}............"},
    {kDone, "完成\n", "done\n"},
    {kAllDone, "\n  *********ALL DONE*********\n\n",
     "\n  *********ALL DONE*********\n\n"},
    {kFilesInReversed, "反编译后的文件存放在reversed文件夹下\n",
     "The written files are in the folder reversed\n"},
    {kConstantsModuleNote, "marvek_constant.py里定义了一些常量\n",
     "marvek_constant.py defines the constants that they use\n"},
    {kTroopListingNote,
     "反编译出的module_troops.py不可以拖入ms进行编译，只可以阅读，因为关联太多\n",
     "The written module_troops.py is for reading only: the Module System "
     "cannot compile it, it has too many cross-references\n"},
    {kSideBySideNote,
     "使用方法：将0模式和1模式（类似注释）生成的文件同时打开对照阅读\n",
     "Usage: open the files of mode 0 and mode 1 (like annotations) side by "
     "side\n"},
    {kCompleteModuleNote,
     "reversed文件夹里是完整的Module System源文件：复制到只含header_*.py、"
     "process_*.py和module_info.py的Module System文件夹即可重新编译\n",
     "The folder reversed holds a complete Module System source: copy it "
     "into a Module System folder that holds only header_*.py, process_*.py "
     "and module_info.py, and build it there\n"},
    {kTroopListingFileName,
     "module_troops.py.因为关联过多_该文件只可以用来阅读.txt",
     "module_troops.py.for_reading_only_too_many_cross_references.txt"},
    {kIncompleteModuleNote,
     "reversed文件夹里还缺上面说未找到的文件的源文件，补上它们之后才能重新编译\n",
     "The folder reversed lacks the sources of the files not found above: "
     "the module can be rebuilt once they are added\n"},
    {kMergeAllDone, "\n  *********ALL DONE*********\n\n\n",
     "\n  *********ALL DONE*********\n\n\n"},
    {kMergeWritten, "  *******生成新的csv文件放在reversed文件夹下*******\n\n",
     "  *******The new csv file is in the folder reversed*******\n\n"},
    {kFilesNotWritten, "{}个文件无法写入，见上面的错误信息。\n",
     "{} files could not be written; see the errors above.\n"},
    {kFilesNotConverted,
     "{}个文件格式不正确，没有生成它们的源文件，见上面的错误信息。\n",
     "{} files have a wrong format and their sources were not written; see "
     "the errors above.\n"},
    {kOpenFailure, "错误：打开文件 {} 失败。\n", "error: cannot open the file {}.\n"},
    {kHintMoveProgram, "请把程序放在mod目录下。\n",
     "Please run the program in the mod folder.\n"},
    {kHintCheckFolder, "请检查mod文件夹{}里有没有这个文件。\n",
     "Please check that the mod folder {} holds this file.\n"},
    {kHintTranslationFile,
     "这是要合并的翻译：请把它和conversation_old.txt、conversation_new.txt一起放在mod目录下。\n",
     "It is the translation to merge: put it into the mod folder beside "
     "conversation_old.txt and conversation_new.txt.\n"},
    {kUnexpectedToken, "{}格式不正确（第{}行：应为{}，读到“{}”）\n",
     "{} has a wrong format (line {}: {} expected, found \"{}\")\n"},
    {kUnexpectedEnd, "{}格式不正确（第{}行：应为{}，读到文件结尾）\n",
     "{} has a wrong format (line {}: {} expected, found the end of the "
     "file)\n"},
    {kCutShort, "{}格式不正确（第{}行：第{}个记录不完整，应有{}个记录）\n",
     "{} has a wrong format (line {}: record {} is incomplete, the count "
     "line gives {} records)\n"},
    {kUnsupportedVersion, "错误：{}是不支持的格式版本（{}）\n",
     "error: {} has a format version that is not supported ({})\n"},
    {kBlockTooLarge, "error: a statement block is too large to be written.\n",
     "error: a statement block is too large to be written.\n"},
    {kExpectText, "文本", "a text"},
    {kExpectWholeNumber, "整数", "a whole number"},
    {kExpectNumber, "数字", "a number"},
    {kExpectCount, "非负整数", "a count"},
    {kExpectPrefixed, "以“{}”开头的词", "a word starting with \"{}\""},
    {kExpectWord, "“{}”", "\"{}\""},
    {kExpectHeader, "文件头“{}”", "the header \"{}\""},
    {kExpectWord64, "64位以内的整数", "a whole number of at most 64 bits"},
    {kLeftOver,
     "注意：{}的记录数是{}，第{}行起余下的{}个词没有转换\n",
     "note: {} counts {} records; the rest, from line {} on, is not "
     "converted (words: {})\n"},
    {kNoticeCount, "注意：上面这一类情况共有{}处\n",
     "note: {} cases of the kind above\n"},
    {kVariablesMissing,
     "错误：打开文件 {} 失败\n程序运行需要该txt，请把程序放在mod目录下，或将mod目录"
     "中的所有txt复制到程序目录下。\n",
     "error: cannot open the file {}\nThe program needs this txt: run it in "
     "the mod folder, or copy every txt file of the mod folder into the "
     "program's folder.\n"},
    {kNamesFileMissing, "注意：未找到{}，这一类引用保持数字形式\n",
     "note: {} not found; references of its kind stay numbers\n"},
    {kSourceFileMissing, "注意：未找到{}，未生成{}\n",
     "note: {} not found; {} is not written\n"},
    {kMissingKindReferences, "注意：未找到{}，{}处对其记录的引用（{}）保持数字形式\n",
     "note: {} not found; {} references to its records ({}) stay numbers\n"},
    {kPressAnyKey, "按任意键退出……", "Press any key to exit..."},
    {kNotWritten, "未写入\n", "not written\n"},
    {kOutOfRange, "Vector越界，字符串或TroopID等某种ID无法找到\n",
     "Out of range: a string, troop or other id cannot be found\n"},
    {kOutOfRangeDetail,
     "invalid vector<T> subscript\n Line:{}\n File:dataprocess\n下标值:{}\n",
     "invalid vector<T> subscript\n Line:{}\n File:dataprocess\nindex:{}\n"},
    {kOutOfRangeRepeated, "注意：{}引用越界{}次，已直接写出数字\n",
     "note: {} references out of range {} times; written as numbers\n"},
    {kUndefinedOperation, "ERROR: 未定义的OPCODE!    opcode:{}",
     "ERROR: undefined operation!    opcode:{}"},
    {kUndefinedRepeated, "注意：未定义的OPCODE出现{}次（第一个：{}），已直接写出数字\n",
     "note: {} undefined operations (the first: {}); written as numbers\n"},
    {kMissingEndState, "ERROR: 发现没有output token --{} {}\n",
     "ERROR: a dialog line without an end state --{} {}\n"},
    {kWriteFailure, "错误：无法写入文件 {}（{}）\n",
     "error: cannot write the file {} ({})\n"},
    {kFolderNotCreated, "错误：无法创建文件夹 {}（{}）\n",
     "error: cannot create the folder {} ({})\n"},
    {kFurtherWriteFailures, "另有{}个文件因为同样的原因（{}）无法写入\n",
     "{} more files could not be written for the same reason ({})\n"},
    {kEarlierFilesRemoved, "已删除reversed文件夹里上一次运行留下的{}个文件\n",
     "removed {} files of an earlier run from the folder reversed\n"},
    {kUpgradeOutOfRange, "注意：trp_{} 的upgrade目标 {} 越界，直接写出该数字。\n",
     "note: trp_{}: the upgrade target {} is out of range; the number is "
     "written as it is.\n"},
    {kVoiceOver, "(⊙o⊙)…\n", "(⊙o⊙)…\n"},
    {kNotAStringRecord, "注意：strings.txt第{}行不是字符串记录，已跳过\n",
     "note: line {} of strings.txt is not a string record; skipped\n"},
    {kNotAStringRecordAfterRecord,
     "注意：strings.txt第{}行字符串记录后面的内容不是字符串记录，已跳过\n",
     "note: what follows the string record on line {} of strings.txt is not "
     "a string record; skipped\n"},
    {kTroopModifierLost,
     "注意：troops.txt第{}行（trp_{}）：物品的修饰值不是0，源文件写不出它，已丢失"
     "（这个文件不是这个编译器生成的）\n",
     "note: troops.txt line {} (trp_{}): an item modifier other than 0 cannot "
     "be written into a source and is lost (another compiler made the "
     "file)\n"},
    {kTroopValueBeyondBits,
     "注意：troops.txt第{}行（trp_{}）：有数值超出了它的位数，重新编译后会不同\n",
     "note: troops.txt line {} (trp_{}): a value does not fit in its bits; it "
     "will differ after a rebuild\n"},
    {kUpperCaseIds,
     "注意：{}中的id有大写字母，这个编译器会把它们改成小写，重新编译后会不同\n",
     "note: {} has ids with upper-case letters, which this compiler "
     "lower-cases; they will differ after a rebuild\n"},
    {kGlobalUsesMayDiffer,
     "注意：variable_uses.txt的计数与语句对不上（这个mod可能是别的编译器生成的），"
     "reversed文件夹里的variables.txt列出了全部全局变量：重新编译后每个全局变量的编号"
     "不变，但variable_uses.txt会不同\n",
     "note: the counts of variable_uses.txt do not match the statements "
     "(another compiler may have built the mod); variables.txt in the folder "
     "reversed lists every global: a rebuild keeps each global's number, but "
     "variable_uses.txt will differ\n"},
    {kGlobalUsesMissing,
     "注意：未找到variable_uses.txt，reversed文件夹里的variables.txt列出了全部全局"
     "变量：重新编译后每个全局变量的编号不变，但variable_uses.txt可能不同\n",
     "note: variable_uses.txt not found; variables.txt in the folder reversed "
     "lists every global: a rebuild keeps each global's number, but "
     "variable_uses.txt may differ\n"},
    {kQuickStringsRenumbered,
     "注意：quick_strings.txt不是按第一次使用的顺序排列的，或有没有用到的条目"
     "（这个mod可能是别的编译器生成的）：重新编译后快速字符串的编号会不同\n",
     "note: quick_strings.txt is not in the order of first use, or holds "
     "entries that nothing uses (another compiler may have built the mod): "
     "a rebuild numbers the quick strings otherwise\n"},
    {kQuickStringsRepeated,
     "注意：quick_strings.txt里有的文字出现了不止一次（这个mod可能是别的编译器生成的）："
     "{}个指向后面副本的操作数写成了这段文字，重新编译后指向第一个副本；"
     "重新编译的quick_strings.txt没有这些副本，它们后面的快速字符串编号会不同\n",
     "note: quick_strings.txt holds some texts more than once (another "
     "compiler may have built the mod): the operands that point at a later "
     "copy ({} of them) are written as their texts, which a rebuild points "
     "at the first copy; the rebuilt quick_strings.txt lacks the later "
     "copies and numbers the quick strings after them otherwise\n"},
    {kLocalsUnassigned,
     "注意：有{}个语句块在lhs_operations里的操作给局部变量赋值之前就用到了它"
     "（第一个在{}）：编译器会报“Usage of unassigned local variable”并写入-1，"
     "所以这些语句块的局部变量写成了数字，重新编译后不变\n",
     "note: statement blocks that use a local before an operation of "
     "lhs_operations assigns it: {} (the first: {}); the compiler would "
     "report \"Usage of unassigned local variable\" and write -1, so the "
     "locals of these blocks are written as numbers, which compile to the "
     "same values\n"},
    {kLocalsRenumbered,
     "注意：有{}个语句块里局部变量不是按第一次赋值的顺序编号的（第一个在{}；"
     "这个mod可能是别的编译器生成的）：这些语句块的局部变量写成了数字，"
     "重新编译后不变\n",
     "note: statement blocks that number their locals otherwise than in the "
     "order of their first assignment: {} (the first: {}; another compiler "
     "may have built the mod); their locals are written as numbers, which "
     "compile to the same values\n"},
    {kScriptCallsUntagged,
     "注意：有{}个call_script的脚本编号没有引用标记（这个mod可能是别的编译器生成的）："
     "编译器只接受脚本的引用，所以它们写成了脚本的名字，重新编译后带上脚本的引用标记\n",
     "note: call_script operands that give their script as a number "
     "without the reference tag: {} (another compiler may have built the "
     "mod); the compiler takes only a script reference there, so they are "
     "written by the script's name, which a rebuild compiles to the tagged "
     "reference\n"},
    {kIdsNotPythonNames,
     "注意：{}里有{}个id不能作为Python名字写进ID文件（第一个是{}，改为{}），"
     "编译器会因为这个ID文件而停下：这些id改写成了Python名字，所有引用都用新的id，"
     "重新编译后这些id会不同\n",
     "note: {}: ids that an ID file cannot hold as Python names: {} (the "
     "first, {}, becomes {}); the build would stop at that ID file, so they "
     "are rewritten as Python names, every reference uses the new ids, and "
     "these ids differ after a rebuild\n"},
    {kMergePairedByPosition,
     "注意：conversation_old.txt和conversation_new.txt差别太大，比对没有做完，"
     "其余的对话按位置配对。\n",
     "note: conversation_old.txt and conversation_new.txt differ too much; "
     "the comparison stopped and the remaining dialogs are paired by "
     "position.\n"},
    {kMergeChangedIds, "有{}个对话的id改变了。\n",
     "{} dialogs changed their id.\n"},
    {kMergeRekeyedLines, "dialogs.csv中有{}行换成了新的id。\n",
     "{} lines of dialogs.csv were given their new id.\n"},
    {kMergeRemovedDialogs,
     "有{}个旧对话已被删除，它们在dialogs.csv中的行保持不变。\n",
     "{} old dialogs were removed; their lines in dialogs.csv stay as they "
     "are.\n"},
    {kMergeUntranslated,
     "有{}个新对话还没有翻译，已写入reversed文件夹下的"
     "dialogs.csv.untranslated。\n",
     "{} new dialogs have no translation yet; they are listed in "
     "dialogs.csv.untranslated in the folder reversed.\n"},
    {kMergeSkipped, "注意：有{}个改动的对话id在{}中没有对应的行，已跳过。\n",
     "note: {} changed dialog ids have no line in {}; skipped.\n"},
    {kUsage,
     "用法：msreverse [--mode 0|1|2|3] [--lang zh|en] [MOD文件夹]\n"
     "      msreverse --help | --version\n",
     "usage: msreverse [--mode 0|1|2|3] [--lang zh|en] [MOD_FOLDER]\n"
     "       msreverse --help | --version\n"},
    {kHelp,
     "msreverse {}：把Module System编译出的txt文件还原为py源文件，写入mod文件夹的"
     "reversed文件夹。\n\n"
     "用法：msreverse [--mode 0|1|2|3] [--lang zh|en] [MOD文件夹]\n\n"
     "  MOD文件夹      要转换的mod文件夹（默认：当前文件夹）\n"
     "  --mode N       不显示菜单，直接以模式N运行，不等待按键：\n"
     "                 0 可编译的源文件，1 注释模式，2 合并conversation.txt，\n"
     "                 3 可读模式（完整的Module System源文件）\n"
     "  --lang zh|en   提示信息的语言（也可以设置环境变量MSREVERSE_LANG）\n"
     "  --help         显示本说明\n"
     "  --version      显示版本\n",
     "msreverse {}: turns the txt files that the Module System compiled back "
     "into py sources, in the folder reversed of the mod folder.\n\n"
     "usage: msreverse [--mode 0|1|2|3] [--lang zh|en] [MOD_FOLDER]\n\n"
     "  MOD_FOLDER     the mod folder to convert (default: the current "
     "folder)\n"
     "  --mode N       run mode N without the menu and without key waits:\n"
     "                 0 sources that compile, 1 annotated, 2 merge "
     "conversation.txt,\n"
     "                 3 readable (a complete Module System source)\n"
     "  --lang zh|en   the language of the messages (or set "
     "MSREVERSE_LANG)\n"
     "  --help         show this text\n"
     "  --version      show the version\n"},
    {kVersion, "msreverse {}\n", "msreverse {}\n"},
    {kUnknownOption, "错误：未知的选项 {}\n", "error: unknown option {}\n"},
    {kMissingValue, "错误：选项 {} 需要一个值\n",
     "error: the option {} needs a value\n"},
    {kBadMode, "错误：模式必须是0、1、2或3，而不是 {}\n",
     "error: the mode must be 0, 1, 2 or 3, not {}\n"},
    {kBadLanguage, "错误：语言必须是zh或en，而不是 {}\n",
     "error: the language must be zh or en, not {}\n"},
    {kTwoFolders, "错误：只能给出一个mod文件夹（多出了 {}）\n",
     "error: give one mod folder only ({} is one too many)\n"},
    {kNoSuchFolder, "错误：找不到文件夹 {}\n", "error: no folder {}\n"},
    {kPromptEnded, "\n没有选择模式，什么也没有做。\n",
     "\nNo mode was chosen; nothing was done.\n"},
    {kReasonNotAFolder, "路径中有一项不是文件夹", "a part of the path is not a folder"},
    {kReasonNoPermission, "没有权限", "permission denied"},
    {kReasonDiskFull, "磁盘已满", "no space left on the disk"},
    {kReasonReadOnly, "只读文件系统", "read-only file system"},
    {kReasonIsAFolder, "这是一个文件夹", "it is a folder"},
    {kReasonFileInPlace, "有一个同名的文件占着它的位置",
     "a file of that name stands in its place"},
    {kReasonOther, "{}", "{}"},
    {kTrackFlagsLackBits,
     "注意：music.txt中{}的第二个数缺少第一个数的位，没有源文件能编译出这一行；"
     "已把第二个数写作continue flags，重新编译后这一行会不同\n",
     "note: music.txt, {}: the second number lacks bits of the first, so no "
     "source compiles to this line; the second number is written as the "
     "continue flags, and the rebuilt line will differ\n"},
    {kParticleRotationSpeedMissing,
     "注意：particle_systems.txt中psys_{}等粒子系统没有旋转速度却有旋转阻尼，"
     "这不是本编译器写出的格式；旋转速度已写作0.0，重新编译后这些行会不同\n",
     "note: particle_systems.txt: psys_{} (and maybe others) has a rotation "
     "damping without a rotation speed, which this compiler never writes; "
     "the speed is written as 0.0, and the rebuilt lines will differ\n"},
    {kScenePropHitPoints,
     "注意：spr_{}的生命值字段是{}，但标志给出的是{}；源文件只能保留标志，"
     "该字段无法还原\n",
     "note: spr_{}: the hit points field is {}, but the flags give {}; the "
     "source keeps the flags, and the field is lost\n"},
    {kSoundSampleOutOfRange,
     "注意：snd_{}的样本位置{}超出了样本表，该样本已略去\n",
     "note: snd_{}: the sample position {} is past the sample table; the "
     "sample is left out\n"},
    {kSoundTableNotDerived,
     "注意：sounds.txt的样本表不是各声音依次首次用到的样本（位置{}：{}），"
     "重新编译后样本表会不同\n",
     "note: the sample table of sounds.txt is not the samples in the order "
     "in which the sounds first use them (position {}: {}); the rebuilt "
     "table will differ\n"},
    {kFactionRelationsDiffer,
     "注意：fac_{}和fac_{}之间的两个关系值不同（{}和{}），保留前者\n",
     "note: the two relations between fac_{} and fac_{} differ ({} and {}); "
     "the first is kept\n"},
    {kFactionRelationLost,
     "注意：fac_{}和fac_{}之间的关系无法用id写出（两个id都有同名的后一个阵营），"
     "已略去\n",
     "note: the relation between fac_{} and fac_{} cannot be written by id "
     "(a later faction has either id too); it is left out\n"},
    {kIdOutsideIdentifierRule,
     "注意：{}中的id {}不是编译器的id规则写出的（例如有大写字母），重新编译后"
     "这类id会改变，引用它们的地方保持数字形式\n",
     "note: {}: the id {} is not what the compiler's identifier rule writes "
     "(upper-case letters, for example); the rebuild changes such ids, and "
     "references to them stay numbers\n"},
    {kCountCopiesDiffer, "注意：{}的数量{}与它的副本{}不同，按前者读取\n",
     "note: {}: the count {} differs from its copy {}; the first is read\n"},
    {kPartyCopiesDiffer,
     "注意：p_{}中重复写出的字段不一致（{}和{}），保留前者\n",
     "note: p_{}: two copies of a field differ ({} and {}); the first is "
     "kept\n"},
    {kBearingNotExact,
     "注意：p_{}的朝向{}没有能写出同样数值的角度，重新编译后会不同\n",
     "note: p_{}: no angle in degrees gives the bearing {} back; the rebuild "
     "will differ\n"},
    {kItemNamesDiffer,
     "注意：itm_{}的两个名字不同（{}和{}），保留前者；item_kinds1.txt中共有{}个"
     "物品如此\n",
     "note: itm_{}: the two copies of the name differ ({} and {}); the first "
     "is kept; {} items of item_kinds1.txt are so\n"},
    {kItemIdChanges,
     "注意：itm_{}的id不是编译器的id规则写出的（例如有大写字母），重新编译后会"
     "改变，引用它的地方保持数字形式；item_kinds1.txt中共有{}个物品如此\n",
     "note: itm_{}: the id is not what the compiler's identifier rule writes "
     "(upper-case letters, for example); the rebuild changes it, and "
     "references to it stay numbers; {} items of item_kinds1.txt are so\n"},
    {kItemHitPointsLost,
     "注意：itm_{}的生命值{}不含与挥砍伤害共用的6位，源文件只能保留其低10位，"
     "重新编译后生命值会不同；item_kinds1.txt中共有{}个物品如此\n",
     "note: itm_{}: the hit points {} lack the six bits that they share with "
     "the swing damage; the source keeps their low ten bits, and the rebuilt "
     "hit points will differ; {} items of item_kinds1.txt are so\n"},
    {kItemStatsBeyondRange,
     "注意：itm_{}的属性超出了编译器能写出的范围（重量不是0到63.75之间0.25的"
     "倍数、丰富度为0或数值超出其位段），已截取到其位段，重新编译后会不同；"
     "item_kinds1.txt中共有{}个物品如此\n",
     "note: itm_{}: a stat is beyond what the compiler prints (a weight that "
     "is no multiple of 0.25 from 0 to 63.75, an abundance of 0, or a value "
     "too large for its bits); it is cut to its bits, and the rebuild will "
     "differ; {} items of item_kinds1.txt are so\n"},
    {kSceneIdsDisagree,
     "注意：scenes.txt中scn_{}等不是源id {}按编译规则得到的id，该文件不是本编译器"
     "写出的；已按源id写出，重新编译后这些id会不同\n",
     "note: scenes.txt: scn_{} (and maybe others) is not what the compiler "
     "makes of the source id {}, so another compiler wrote the file; the "
     "source id is written, and the rebuilt ids will differ\n"},
    {kScenePassageUnnamed,
     "注意：scenes.txt中场景{}的通道{}没有能写出的场景名，已写作\"\"，重新编译后"
     "这个通道会是0\n",
     "note: scenes.txt, scene {}: no scene name reaches passage {}; it is "
     "written as \"\", and the rebuilt passage will be 0\n"},
    {kScenePassageReachesEarlier,
     "注意：scenes.txt中场景{}的通道{}写作{}，更前面的场景也用这个名字，重新编译后"
     "这个通道会指向那个场景\n",
     "note: scenes.txt, scene {}: passage {} is written as {}, a name that an "
     "earlier scene has too, so the rebuilt passage will point at that "
     "scene\n"},
    {kSceneChestTroopUnnamed,
     "注意：scenes.txt中场景{}的箱子兵种{}不是troops.txt中的兵种，已写作\"\"，"
     "重新编译后会是0\n",
     "note: scenes.txt, scene {}: chest troop {} is no troop of troops.txt; "
     "it is written as \"\", and the rebuilt chest troop will be 0\n"},
    {kSceneChestTroopReachesEarlier,
     "注意：scenes.txt中场景{}的箱子兵种{}写作{}，更前面的兵种也用这个id，重新编译后"
     "会指向那个兵种\n",
     "note: scenes.txt, scene {}: chest troop {} is written as {}, an id that "
     "an earlier troop has too, so the rebuilt chest troop will be that "
     "troop\n"},
    {kActionNameRepeated,
     "注意：actions.txt中动作名{}等重复出现，该文件不是本编译器写出的；同名的动作"
     "编译器只保留第一个，重新编译后后面的会消失\n",
     "note: actions.txt repeats the action name {} (and maybe others), so "
     "another compiler wrote the file; the compiler keeps only the first "
     "action of a name, and the later ones will be gone after the rebuild\n"},
    {kActionWithoutSequenceCount,
     "注意：actions.txt第{}行等（none 0 0）没有序列数，该文件不是本编译器写出的；"
     "已写作没有序列的动作，重新编译后这些行会不同\n",
     "note: actions.txt, line {} (and maybe others): \"none 0 0\" without a "
     "number of sequences, so another compiler wrote the file; it is written "
     "as an action without sequences, and the rebuilt lines will differ\n"},
    {kSkinKeyIdDisagrees,
     "注意：skins.txt中皮肤{}的skinkey_{}等不是其名字按编译规则得到的id，该文件"
     "不是本编译器写出的；重新编译后这些id会不同\n",
     "note: skins.txt, skin {}: skinkey_{} (and maybe others) is not what the "
     "compiler makes of its name, so another compiler wrote the file; the "
     "rebuilt ids will differ\n"},
    {kSkinsBeyondLimit,
     "注意：skins.txt有{}个皮肤；多于16个时编译器只编译前15个，重新编译后后面的"
     "会消失\n",
     "note: skins.txt has {} skins; of more than 16 the compiler compiles the "
     "first 15 only, so the later ones will be gone after the rebuild\n"},
};

namespace {

// Each row gives a message id, the position of the argument that holds the count (from 0), and the
// English text for a count of one. For kCutShort the arguments are file, line, record and record
// count, so the position is 3: "record 1 is incomplete, the count line gives 40 records" keeps the
// plural, because argument 2 does not decide. The text must have the same holes in the same order
// as the plural, since the arguments are handed out by position either way. Wordings that put the
// count after a colon, as kLocalsUnassigned does, need no row.
constexpr EnglishSingular kEnglishSingulars[] = {
    {kFilesNotWritten, 0,
     "{} file could not be written; see the error above.\n"},
    {kFilesNotConverted, 0,
     "{} file has a wrong format and its source was not written; see the "
     "error above.\n"},
    {kCutShort, 3,
     "{} has a wrong format (line {}: record {} is incomplete, the count "
     "line gives {} record)\n"},
    {kLeftOver, 1,
     "note: {} counts {} record; the rest, from line {} on, is not converted "
     "(words: {})\n"},
    {kMissingKindReferences, 1,
     "note: {} not found; {} reference to its records ({}) stays a number\n"},
    {kOutOfRangeRepeated, 1,
     "note: {} references out of range {} time; written as a number\n"},
    {kUndefinedRepeated, 0,
     "note: {} undefined operation (the first: {}); written as a number\n"},
    {kFurtherWriteFailures, 0,
     "{} more file could not be written for the same reason ({})\n"},
    {kEarlierFilesRemoved, 0,
     "removed {} file of an earlier run from the folder reversed\n"},
    {kMergeChangedIds, 0, "{} dialog changed its id.\n"},
    {kMergeRekeyedLines, 0, "{} line of dialogs.csv was given its new id.\n"},
    {kMergeRemovedDialogs, 0,
     "{} old dialog was removed; its lines in dialogs.csv stay as they "
     "are.\n"},
    {kMergeUntranslated, 0,
     "{} new dialog has no translation yet; it is listed in "
     "dialogs.csv.untranslated in the folder reversed.\n"},
    {kMergeSkipped, 0, "note: {} changed dialog id has no line in {}; skipped.\n"},
    {kItemNamesDiffer, 3,
     "note: itm_{}: the two copies of the name differ ({} and {}); the first "
     "is kept; {} item of item_kinds1.txt is so\n"},
    {kItemIdChanges, 1,
     "note: itm_{}: the id is not what the compiler's identifier rule writes "
     "(upper-case letters, for example); the rebuild changes it, and "
     "references to it stay numbers; {} item of item_kinds1.txt is so\n"},
    {kItemHitPointsLost, 2,
     "note: itm_{}: the hit points {} lack the six bits that they share with "
     "the swing damage; the source keeps their low ten bits, and the rebuilt "
     "hit points will differ; {} item of item_kinds1.txt is so\n"},
    {kItemStatsBeyondRange, 1,
     "note: itm_{}: a stat is beyond what the compiler prints (a weight that "
     "is no multiple of 0.25 from 0 to 63.75, an abundance of 0, or a value "
     "too large for its bits); it is cut to its bits, and the rebuild will "
     "differ; {} item of item_kinds1.txt is so\n"},
};

// Compares the id stored in each row with the row's own position. message_text_in never looks at
// the stored id, so a row in the wrong place would go unnoticed at run time: the tool would print
// another message's text and put the arguments into holes meant for other values. A new message
// therefore needs its enumerator in MessageId and its row in kMessageTable at the same place.
constexpr bool table_follows_ids() {
  for (size_t i = 0; i < kMessageCount; ++i) {
    // With the rows of kConverting and kDone swapped, position 8 would hold kDone, whose number is
    // 9, and the check would fail there. An enumerator added in the middle without a row fails in
    // the same way, because from that place on each row stands one position too early.
    if (static_cast<size_t>(kMessageTable[i].id) != i) return false;
  }
  // Reached only when every position matches. Surplus rows never get this far: the array has
  // kMessageCount elements, and the compiler rejects more initializers than that.
  return true;
}
// The check runs while compiling and costs nothing at run time, which needs both the table and the
// function to be constexpr. It covers kMessageTable only; the holes and count positions in
// kEnglishSingulars have to be matched with their plurals by hand.
static_assert(table_follows_ids(), "one row per message, in the order of MessageId");

}  // namespace

// Takes effect from the next message on. Whatever was already printed, captured or recorded keeps
// its language, because walk_message chooses the text before a piece reaches a recording; a later
// replay_console does not translate it. The choice is one plain variable for the whole process,
// without a lock, so it has to be made while no other thread prints.
void set_language(Language language) { chosen_language = language; }

// Gives Chinese until set_language has been called. walk_message asks this separately from
// message_text, to decide whether an English wording for one applies, so the two answers must
// agree within one message. A change of language between them could replace a Chinese pattern with
// an English one.
Language language() { return chosen_language; }

// The result is a pattern, not a finished message: for kLoading in English it is "Loading
// {}............", with the hole still open and no line feed at the end. print and format_message
// fill the holes. The form for a count of one is not considered here either; a caller that shows
// this text directly gets the plural, such as "{} dialogs changed their id.\n". The view refers to
// constant text and stays valid for the whole run, even after the language changes.
std::string_view message_text(MessageId id) {
  return message_text_in(id, chosen_language);
}

// Reads a text in a given language without touching the chosen one, so both columns can be read
// side by side. Both texts of a row must take the same arguments in the same order, because a hole
// has no number and walk_message simply hands out the next argument. In kLeftOver, for example,
// both languages name the file, the record count, the line and the number of words, in that order;
// a translation that needs another order has to be reworded. Inside this function `language` is
// the parameter and hides the function of that name.
std::string_view message_text_in(MessageId id, Language language) {
  // The number of the id is the row, so no search is needed: kDone is 9, and row 9 holds "完成\n"
  // and "done\n". The index is not checked against kMessageCount, so `id` must be a real
  // enumerator with a row of its own, not a number cast to MessageId.
  const MessageTexts& texts = kMessageTable[static_cast<size_t>(id)];
  // Every value other than kEnglish gives the Chinese text. A third language would need a column
  // of its own in the table and a case here, or it would silently show Chinese.
  return language == Language::kEnglish ? texts.english : texts.chinese;
}

// Finds the wording for a count of one by the message alone; it sees neither the arguments nor the
// language. The caller decides whether the wording fits: walk_message takes it only in English,
// when argument `count_arg` exists and its text is exactly "1". So kMergeChangedIds with 1 gives
// "1 dialog changed its id.", while 0 and 2 keep the plural: "0 dialogs changed their id." The
// result points into a constant table; the caller must not free it and may keep it.
const EnglishSingular* english_singular(MessageId id) {
  // The rows are searched one by one, so unlike those of kMessageTable they may stand in any
  // order. walk_message comes through here for each message in either language, which is cheap
  // while the table is this short.
  for (const EnglishSingular& singular : kEnglishSingulars) {
    // The loop variable has to be a reference: with a copy, this would return the address of a
    // local that is gone after the return. The first match wins, so a second row for the same
    // message would have no effect.
    if (singular.id == id) return &singular;
  }
  // Null is the ordinary answer for a message without a row, such as kMenuTitle, and not an error;
  // callers must test for it before they read `count_arg`. walk_message then keeps the text from
  // message_text.
  return nullptr;
}

// Gives all the rows at once, where english_singular gives the row of one message. Each row's id
// leads to its plural through message_text_in(id, Language::kEnglish), so a caller can compare the
// two wordings, for instance the number of their holes, without changing the chosen language.
std::span<const EnglishSingular> english_singulars() {
  // The span takes its length from the array's type, so it follows when rows are added or removed.
  // It only refers to the table, which lives as long as the program, so it may be kept.
  return kEnglishSingulars;
}
