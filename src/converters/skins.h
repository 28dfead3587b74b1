#ifndef MSREVERSE_CONVERTERS_SKINS_H_
#define MSREVERSE_CONVERTERS_SKINS_H_

// skins.txt -> module_skins.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// A header line and a count line, then per skin these lines:
//   "NAME FLAGS"
//   " BODY CALF HAND"                        meshes
//   " HEAD N skinkey_ID A B F G KEY ... "    head mesh and N face keys
//   "N" and " HAIR  HAIR ... "               hair meshes (the line may be
//   empty) " N" and N lines "  BEARD"               beard meshes
//   ""                                       an empty line
//   " N  TEXTURE  TEXTURE ... "              hair textures
//   " N  TEXTURE ... "                       beard textures
//   " N  FACE COLOUR M C  MATERIAL ...  COLOUR ... "   face textures
//   " N  TYPE SOUND ... "                    voices
//   " SKELETON SCALE "
//   "BLOOD1 BLOOD2"                          particle system numbers
//   "N", "" and N lines "VALUE COMPARISON M  COEFFICIENT KEY ..."
// The texts are raw, but for the key names and hair materials, whose blanks
// the compiler turned into "_". A list of raw texts on one line is a run of
// " TEXT " pieces, so two blanks stand between texts.

struct SkinFaceKey {
  std::string id;  // after "skinkey_": the identifier rule of `name`
  // The source tuple (int, int, float, float, name), as compiled.
  std::string first_number;
  std::string second_number;
  std::string first_value;  // "%f" texts
  std::string second_value;
  std::string name;
};

struct SkinFaceTexture {
  std::string name;  // raw
  std::string colour;
  std::vector<std::string> hair_materials;
  std::vector<std::string> hair_colours;
};

struct SkinVoice {
  std::string type;
  std::string sound;  // a sound's name, raw; the compiler looks up nothing
};

struct SkinConstraintTerm {
  std::string coefficient;  // "%f" text
  std::string key_position;
};

struct SkinConstraint {
  std::string value;  // "%f" text
  std::string comparison;
  std::vector<SkinConstraintTerm> terms;
};

struct SkinRecord {
  std::string name;  // raw; skins have no ID file and no references
  std::string flags;
  std::string body_mesh;
  std::string calf_mesh;
  std::string hand_mesh;
  std::string head_mesh;
  std::vector<SkinFaceKey> face_keys;
  std::vector<std::string> hair_meshes;
  std::vector<std::string> beard_meshes;
  std::vector<std::string> hair_textures;
  std::vector<std::string> beard_textures;
  std::vector<SkinFaceTexture> face_textures;
  std::vector<SkinVoice> voices;
  std::string skeleton;
  std::string scale;  // "%f" text
  std::string blood_particles_1;  // particle system numbers
  std::string blood_particles_2;
  std::vector<SkinConstraint> constraints;
};

// Reads skins.txt from the current directory as the game reads it: the
// header, the count and exactly that many skins. A skin whose every line
// keeps the layout above is read by it, as the compiler wrote it (empty
// texts and lines of blanks included); any other as tokens, each of its
// lines with raw texts still by its layout where that line fits. Throws the
// file's format error at a token that is not what the skin needs there,
// and the cut-short error when the file ends inside a skin; tells once
// what follows the last counted skin. Warns once for the file when a face
// key's id is not the identifier rule of its name, and when the file holds
// more skins than the compiler keeps.
std::vector<SkinRecord> load_skins(const LoadContext& context);

// The source `skins = [...]`, every skin with all 18 fields. The blood
// particle systems are written as ID constants where they name a particle
// system (0 stays 0, the value the compiler takes when the fields are
// absent), so the source imports ID_particle_systems. The flags and each
// voice's type are spelled by the names of header_skins, imported after
// it; the face keys' names are written with their blanks.
OutputFile write_module_skins(const std::vector<SkinRecord>& skins,
                              const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SKINS_H_
