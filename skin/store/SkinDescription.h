// The skin description (Options.dat) as an in-memory INI file: sections and keys in file
// order, looked up case-sensitively.
// Syntax: each line is trimmed; empty lines and lines starting with ";" are skipped;
// "[NAME]" opens a section (name trimmed); other lines split at the first "=" into a key
// and a value, both trimmed (no "=": a key without value); lines before the first section
// are ignored. A section that appears again continues the first one (it keeps its first
// position); of keys repeated in a section, lookups see the first.
// Portable.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/store/SkinLoadBudget.h"

struct TSkinKey {
  std::string Name;
  std::string Value;
};

struct TSkinSection {
  std::string Name;
  std::vector<TSkinKey> Keys;  // in file order, repeats included
};

class TSkinDescription {
 public:
  TSkinDescription() = default;
  // Text already decoded to UTF-8: the program's own texts, whose size it knows.
  explicit TSkinDescription(std::string_view Text);
  // The same for a text of a skin: every section and key is taken from Budget before it is
  // added (ESkinError(SSkinTooLarge) when the next one would pass it).
  TSkinDescription(std::string_view Text, TSkinLoadBudget& Budget);
  // A whole file: byte-order mark detection, then parsing; the decoded text is held against
  // Budget while the description is built from it.
  static TSkinDescription FromBytes(std::span<const std::uint8_t> Bytes, TSkinLoadBudget& Budget);
  // The same for a file that is all of its load (a budget of its own).
  static TSkinDescription FromBytes(std::span<const std::uint8_t> Bytes);

  const std::vector<TSkinSection>& Sections() const { return FSections; }
  // Position of a section in file order, or -1.
  int SectionIndex(std::string_view Section) const;
  // The value of a key, or null when the section or the key is absent.
  const std::string* Find(std::string_view Section, std::string_view Key) const;
  const std::string* Find(int SectionIndex, std::string_view Key) const;

 private:
  void AddLine(std::string_view Line, TSkinLoadBudget& Budget);

  std::vector<TSkinSection> FSections;
  // Sorts each section's key positions by name once the text is read.
  void IndexKeys();

  std::map<std::string, int, std::less<>> FSectionIndex;
  // Per section: the positions of its keys ordered by name, repeats in file order; kept as
  // positions, not names, so that a copy of the description stays right.
  std::vector<std::vector<std::uint32_t>> FKeyIndex;
  int FCurrent = -1;
};
