#pragma once
// The engine's open name-value record. Entries are values; an entry that is
// itself an OCache is a named category. A whole tree of them is the save
// file. An entry holding null counts as absent everywhere.
//
// An OCache is a handle: copies share one record, whose class alias
// "OCacheClass" marks it as a cache inside a tree of plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

class OCache {
 public:
  static inline const std::string CLASS_ALIAS = "OCacheClass";
  // Makes the alias known to the AMF3 writer (entries as dynamic members).
  static void registerClassAlias();

  OCache();                       // a new empty cache
  explicit OCache(rt::Record r);  // a handle on an existing cache record
  static bool isCache(const rt::Value& v);

  const rt::Record& record() const { return r_; }
  rt::Value value() const { return rt::Value(r_); }

  void SetItem(const std::string& name, rt::Value value);
  rt::Value GetItem(const std::string& name) const;
  void DeleteItem(const std::string& name);
  bool IsItem(const std::string& name) const;

  void SetArrItem(const std::string& name, size_t index, rt::Value value);
  rt::Value GetArrItem(const std::string& name, size_t index) const;
  void DeleteArrItem(const std::string& name, size_t index);
  bool IsArrItem(const std::string& name, size_t index) const;

  void SetCategoryItem(const std::string& category, const std::string& name, rt::Value value);
  rt::Value GetCategoryItem(const std::string& category, const std::string& name) const;
  void DeleteCategoryItem(const std::string& category, const std::string& name);
  bool IsCategoryItem(const std::string& category, const std::string& name) const;

  void SetCategoryArrItem(const std::string& category, const std::string& name, size_t index, rt::Value value);
  rt::Value GetCategoryArrItem(const std::string& category, const std::string& name, size_t index) const;
  void DeleteCategoryArrItem(const std::string& category, const std::string& name, size_t index);
  bool IsCategoryArrItem(const std::string& category, const std::string& name, size_t index) const;

  rt::Array AddArr(const std::string& name);        // replaces any value
  OCache AddCategory(const std::string& category);  // replaces any value
  rt::Array AddCategoryArr(const std::string& category, const std::string& name);

  void Clear();
  // Names sorted by character codes; nullopt when there is none.
  std::optional<std::vector<std::string>> GetNames() const;
  std::optional<std::vector<std::string>> GetCategoryNames(const std::string& category) const;

  // The whole tree as one uncompressed AMF3 value. Throws rt::Amf3::Error
  // when an entry holds something AMF3 cannot write.
  std::vector<uint8_t> Pack() const;

  // The category of that name, or nullopt when absent (or not a cache).
  std::optional<OCache> category(const std::string& name) const;
  // The category of that name, created (replacing a non-cache value) when absent.
  OCache ensureCategory(const std::string& name);

 private:
  rt::Record r_;
};
