// Limits: the sizes that data may ask for, named in one place. Every loader checks the limit that
// bounds what it builds before building it, and its error names the file, the member, the value
// asked for and the limit ("... member '_width': 100000 is above the limit of 1000 blocks per grid
// side (Limits::kMaxBlockGridSide)"). The values are generous: far beyond any authored stage or
// play, well inside a phone's memory and a layout time a player would wait for.
// Counts that multiply (grid width x depth, fields x blocks) are multiplied in 64 bits or checked
// against the limit first; nothing here is ever a reason to clamp silently.
#pragma once

#include <cstdint>

namespace engine {

struct Limits {
  // Blocks along one side of one field's generated grid (FieldBlockContainer _width, _depth).
  static constexpr int64_t kMaxBlockGridSide = 1000;
  // Blocks one stage may generate in all, over every field's grid (about 3 KB of heap and 17 us of
  // layout each: 100,000 blocks are some 300 MB and under two seconds).
  static constexpr int64_t kMaxBlocksPerStage = 100000;
  // Field entries of one stage description (StageData.Contents).
  static constexpr int64_t kMaxStageFields = 10000;

  // Levels of objects inside one template or scene (a root object is level 1).
  static constexpr int kMaxObjectNesting = 256;
  // Levels of nested arrays and objects in one JSON document (an object level of a template takes
  // two: the node and its "children" array).
  static constexpr int kMaxJsonNesting = 2 * kMaxObjectNesting + 16;
  // Bytes of one JSON document read from disk (templates, scenes, data records, preferences,
  // settings). The largest shipped document is a few kilobytes.
  static constexpr int64_t kMaxDocumentBytes = 16 * 1024 * 1024;

  // Samples (one per physics step, 50 a second) of one recording: one hour of play. The recorder
  // stops sampling at this length and says so; the reader refuses a longer file.
  static constexpr int64_t kMaxRecordingSamples = 60 * 60 * 50;
  // Bytes of one recording file: room for every sample at any sane number formatting and indent.
  static constexpr int64_t kMaxRecordingBytes = kMaxRecordingSamples * 160 + 64 * 1024;
  // Bounds of authored values where a value outside cannot mean anything (data records declare
  // them beside their fields: `d.Field("PlayTime", &GeneralData::PlayTime).Range(...)`).
  static constexpr double kMaxSeconds = 24 * 60 * 60;  // any duration or delay: a day
  static constexpr double kMaxSpeed = 10000;            // metres (or radians) per second
  static constexpr double kMaxScale = 10000;            // a uniform scale
  static constexpr double kMaxDistance = 100000;        // metres: sizes, offsets, spacings
  static constexpr double kMaxLevel = 10000;            // a level number
  static constexpr double kMaxCount = 1000000;          // a count of repeats

  // Characters of a recording's base name, so that the file name (base, player, time stamp,
  // collision suffix, ".json") and its temporary sibling stay within one path component (255 bytes).
  static constexpr int64_t kMaxRecordingNameBytes = 160;
};

}  // namespace engine
