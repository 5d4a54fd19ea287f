#pragma once
// The host's record: the game record's stored volumes and its save file,
// and the root's clock marks of play time.
//
//   record.SoundVolume(0);   // stored, and the save file written
#include <cstdint>

class RecordHost {
 public:
  virtual ~RecordHost() = default;

  // The game record's stored volumes; setting stores and writes the save file.
  virtual double SoundVolume() = 0;
  virtual void SoundVolume(double v) = 0;
  virtual double MusicVolume() = 0;
  virtual void MusicVolume(double v) = 0;
  // Writes the save file; whether the write succeeded.
  virtual bool SaveCache() = 0;
  // The root's clock marks of total and per-visit play time (ms); null when
  // nothing keeps them.
  virtual int32_t* TotalTimeMark() = 0;
  virtual int32_t* SessionTimeMark() = 0;
};
