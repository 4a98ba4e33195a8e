/*
 * Checks and decodes the bytes of a zone file into its changes, its clocks and an optional rule
 * for later times. A cursor moves over the bytes and does not test bounds on each read: a header
 * or a data block is first measured whole, and the reads that follow rely on that. Version 1 ends
 * after one block with 4-byte times; later versions repeat header and block with 8-byte times and
 * close with a rule between two newlines. The first fault ends the reading with a reason and no
 * rules.
 */
#include "figures/local_time/tzif_format.h"

#include <cstdint>

#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// 4 bytes of magic, 1 of version, 15 passed over and six counts of 4.
constexpr std::size_t kHeaderBytes = 44;
// An offset within 26 hours of UTC, as the format allows.
constexpr std::int64_t kMostOffsetSeconds = 93599;
// The range is not symmetric: -24:59:59 here, 25:59:59 at the top.
constexpr std::int64_t kLeastOffsetSeconds = -89999;

// The six counts of a header, in the file's order.
struct Counts {
  std::size_t utLocal = 0;       // isutcnt
  std::size_t standardWall = 0;  // isstdcnt
  std::size_t leaps = 0;
  std::size_t changes = 0;
  std::size_t clocks = 0;
  std::size_t characters = 0;

  // The bytes of the data block that follows, with times of `timeBytes`
  // (counted wide: the counts may be any 32-bit numbers).
  std::uint64_t blockBytes(std::uint64_t timeBytes) const {
    // Widening first keeps the products from wrapping where size_t has 32 bits. Two changes, two
    // clocks and nine characters with 8-byte times make 2 * 9 + 2 * 6 + 9 = 39 bytes.
    const auto wide = [](std::size_t count) { return static_cast<std::uint64_t>(count); };
    return wide(changes) * (timeBytes + 1) + wide(clocks) * 6 + wide(characters) +
           wide(leaps) * (timeBytes + 4) + wide(standardWall) + wide(utLocal);
  }
};

// The file's bytes read from the front, big-endian; the first fault met
// is kept.
class TzifBytes {
 public:
  TzifBytes(std::string_view bytes, std::string& reason) : bytes_(bytes), reason_(reason) {}

  bool fail(const std::string& reason) {
    if (reason_.empty()) reason_ = reason;
    return false;
  }
  // Are `count` more bytes there? A refusal naming `part` where not.
  bool has(std::uint64_t count, const char* part) {
    // Compares with what is left instead of adding to `at_`, since a sum with a huge count could
    // wrap and pass.
    if (count <= bytes_.size() - at_) return true;
    return fail(std::string("it is cut short in its ") + part);
  }
  // Does not check bounds: `has` must have covered these bytes. The cast to unsigned char keeps a
  // byte above 127 from being extended with sign bits.
  std::uint64_t unsignedOf(std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
    }
    at_ += size;
    return value;
  }
  std::size_t byte() { return static_cast<std::size_t>(unsignedOf(1)); }
  std::int64_t signedOf(std::size_t size) {
    const std::uint64_t value = unsignedOf(size);
    const std::uint64_t sign = std::uint64_t{1} << (size * 8 - 1);
    // Flipping the sign bit and subtracting its weight extends the sign: ffffffff becomes
    // 2147483647 - 2147483648 = -1. Eight bytes are converted directly, as 2^63 does not fit the
    // signed type.
    return size == 8 ? static_cast<std::int64_t>(value)
                     : static_cast<std::int64_t>(value ^ sign) - static_cast<std::int64_t>(sign);
  }
  // The result is a view into the caller's bytes, not a copy. Like `skip`, it moves on by the full
  // size, so the size must be checked beforehand.
  std::string_view take(std::size_t size) {
    const std::string_view taken = bytes_.substr(at_, size);
    at_ += size;
    return taken;
  }
  void skip(std::uint64_t size) { at_ += static_cast<std::size_t>(size); }
  std::string_view rest() const { return bytes_.substr(at_); }

  // "TZif", the version and the counts; the version byte in `version`.
  bool header(char& version, Counts& counts) {
    if (!has(kHeaderBytes, "header")) return false;
    if (take(4) != "TZif") return fail("it is not a zone file (its first bytes are not TZif)");
    version = take(1).front();
    // Version 1 is marked by a NUL byte; the character '1' is refused.
    if (version != '\0' && version != '2' && version != '3' && version != '4') {
      return fail("its version " + quoted(std::string(1, version)) + " is not 1 to 4");
    }
    skip(15);
    for (std::size_t* count : {&counts.utLocal, &counts.standardWall, &counts.leaps,
                               &counts.changes, &counts.clocks, &counts.characters}) {
      *count = static_cast<std::size_t>(unsignedOf(4));
    }
    if (counts.clocks == 0) return fail("it has no clock");
    if (counts.characters == 0) return fail("it has no abbreviation");
    // Indicators are optional: none at all, or one for each clock.
    if (counts.utLocal != 0 && counts.utLocal != counts.clocks) {
      return fail("its UT/local indicators do not match its clocks");
    }
    if (counts.standardWall != 0 && counts.standardWall != counts.clocks) {
      return fail("its standard/wall indicators do not match its clocks");
    }
    return true;
  }

  // The data block after a header, its times of `timeBytes` bytes.
  bool block(const Counts& counts, std::size_t timeBytes, ZoneRules& rules) {
    // Covers every read below, and comes before `reserve` so that a false count in a short file is
    // refused before memory is asked for.
    if (!has(counts.blockBytes(timeBytes), "table of changes")) return false;
    rules.changes.reserve(counts.changes);
    for (std::size_t i = 0; i < counts.changes; ++i) {
      rules.changes.push_back(signedOf(timeBytes));
      // Strictly rising: two changes at the same second are refused too.
      if (i > 0 && rules.changes[i] <= rules.changes[i - 1]) {
        return fail("its changes are not in order");
      }
    }
    for (std::size_t i = 0; i < counts.changes; ++i) {
      rules.clockAfter.push_back(byte());
      if (rules.clockAfter.back() >= counts.clocks) {
        return fail("a change names a clock it does not have");
      }
    }
    struct Clock {
      std::int64_t offset;
      std::size_t daylight;
      std::size_t abbreviation;
    };
    std::vector<Clock> clocks;
    for (std::size_t i = 0; i < counts.clocks; ++i) {
      // The three reads move the same cursor; a braced list evaluates them from left to right,
      // which keeps them in the file's order.
      clocks.push_back({signedOf(4), byte(), byte()});
    }
    // The names come after all the clocks, so the clocks wait in `clocks` until their
    // abbreviations can be looked up.
    const std::string_view characters = take(counts.characters);
    for (const Clock& clock : clocks) {
      if (clock.offset < kLeastOffsetSeconds || clock.offset > kMostOffsetSeconds) {
        return fail("it has an offset of " + std::to_string(clock.offset) +
                    " seconds, beyond 26 hours");
      }
      if (clock.daylight > 1) return fail("a clock's daylight-saving flag is not 0 or 1");
      // A start beyond the characters finds nothing as well, so this one test catches both a bad
      // index and a missing NUL. An index into the middle of a longer name is accepted.
      const std::size_t end = characters.find('\0', clock.abbreviation);
      if (end == std::string_view::npos) {
        return fail("an abbreviation runs past the end of its abbreviations");
      }
      const std::string_view name = characters.substr(clock.abbreviation, end - clock.abbreviation);
      if (!isZoneAbbreviation(name)) {
        return fail("its abbreviation " + quoted(name) +
                    " is not 3 to 6 characters of A-Z, a-z, 0-9, + and -");
      }
      rules.clocks.push_back(
          {static_cast<int>(clock.offset), clock.daylight == 1, std::string(name)});
    }
    rules.leapSeconds = counts.leaps;
    skip(counts.leaps * (timeBytes + 4));
    // The indicators are checked but not kept.
    for (std::size_t i = 0; i < counts.standardWall + counts.utLocal; ++i) {
      if (byte() > 1) return fail("an indicator is not 0 or 1");
    }
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::string& reason_;
};

}  // namespace

std::optional<ZoneRules> readTzif(std::string_view bytes, std::string& reason) {
  // `fail` keeps a reason that is already there, so an old one must go first.
  reason.clear();
  TzifBytes file(bytes, reason);
  char version = '\0';
  Counts counts;
  if (!file.header(version, counts)) return std::nullopt;
  ZoneRules rules;
  if (version == '\0') {
    if (!file.block(counts, 4, rules)) return std::nullopt;
    if (!file.rest().empty()) {
      file.fail("it has bytes after its table");
      return std::nullopt;
    }
    return rules;
  }
  // The 32-bit part, for readers of version 1 only, is passed over.
  if (!file.has(counts.blockBytes(4), "table of changes")) return std::nullopt;
  // Uses the first header's counts, so it has to happen before the second header overwrites them.
  file.skip(counts.blockBytes(4));
  char second = '\0';
  if (!file.header(second, counts)) return std::nullopt;
  if (second != version) {
    file.fail("its two headers give two versions");
    return std::nullopt;
  }
  if (!file.block(counts, 8, rules)) return std::nullopt;
  const std::string_view footer = file.rest();
  // Searches from 1 to pass the opening newline; the match closes the rule.
  const std::size_t end = footer.find('\n', 1);
  if (footer.empty() || footer.front() != '\n' || end == std::string_view::npos) {
    file.fail("it is cut short in its rule for later times");
    return std::nullopt;
  }
  if (end + 1 != footer.size()) {
    file.fail("it has bytes after its rule for later times");
    return std::nullopt;
  }
  const std::string_view rule = footer.substr(1, end - 1);
  // An empty rule is valid and leaves `later` unset.
  if (rule.empty()) return rules;
  // A string of its own, because reading the rule clears the one it is given and its text is
  // wrapped in a longer message.
  std::string why;
  rules.later = PosixZoneRule::read(rule, why);
  if (!rules.later) {
    file.fail("its rule for later times " + quoted(rule) + " is wrong: " + why);
    return std::nullopt;
  }
  return rules;
}

}  // namespace arcscope
