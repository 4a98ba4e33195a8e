// What the reply editor sends to the terminal: bytes and writes per key
// typed one at a time, and the redraws of a 200-character paste (at most
// 13: runs of 16). Reported as counters of each benchmark.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_printer_port.h"
#include "program/console/console_question.h"
#include "program/console/key_supply.h"
#include "program/console/keyboard_check.h"
#include "program/output/output.h"
#include "system/platform/keyboard.h"

namespace arcscope {
namespace {

// A terminal keyboard: each key's bytes arrive together, and the next key
// only after a wait, or everything at once as a paste.
class BenchKeyboard : public Keyboard {
 public:
  BenchKeyboard(const std::vector<std::string>& keys, bool allAtOnce) : all_(allAtOnce) {
    for (const std::string& key : keys) {
      bytes_ += key;
      keyEnds_.push_back(bytes_.size());
    }
  }
  bool isConsole() const override { return true; }
  bool typesUtf8() const override { return true; }
  InputByte read() override {
    if (next_ >= bytes_.size()) return {InputByte::Kind::End, 0};
    return {InputByte::Kind::Byte, static_cast<unsigned char>(bytes_[next_++])};
  }
  bool byteWaiting() override {
    if (next_ >= bytes_.size()) return false;
    return all_ || std::find(keyEnds_.begin(), keyEnds_.end(), next_) == keyEnds_.end();
  }
  bool byteWaitingWithin(int) override { return byteWaiting(); }
  void discardWaiting() override {}
  bool takeBreak() override { return false; }
  bool hungUp() override { return false; }
  bool nothingRecorded() override { return true; }
  bool waitForKey() override { return true; }

 private:
  std::string bytes_;
  std::vector<std::size_t> keyEnds_;
  bool all_;
  std::size_t next_ = 0;
};

// Counts the screen's writes: one per flush that has something to send.
class CountingDisplay : public FakeDisplay {
 public:
  CountingDisplay() : FakeDisplay(true) {}
  void flush() override {
    if (bytes.size() > sent_) ++writes;
    // A write that draws reply characters is a redraw.
    if (bytes.find('p', sent_) != std::string::npos) ++redraws;
    sent_ = bytes.size();
  }
  int writes = 0;
  int redraws = 0;

 private:
  std::size_t sent_ = 0;
};

struct Answer {
  std::size_t bytes = 0;
  int writes = 0;
  int redraws = 0;
};

Answer answer(const std::vector<std::string>& typed, bool allAtOnce) {
  CountingDisplay display;
  BenchKeyboard keyboard(typed, allAtOnce);
  FakePrinterPort printer;
  FakeFileSystem files;
  Output output(display, printer, files);
  KeySupply keys(keyboard);
  KeyboardCheck check(keys);
  ConsoleQuestion question(output, check);
  benchmark::DoNotOptimize(question.askText());
  display.flush();
  return {display.bytes.size(), display.writes, display.redraws};
}

void BM_KeysTypedOneAtATime(benchmark::State& state) {
  // Typing, moving with the arrows and Home, inserting, Enter.
  const std::vector<std::string> typed = {"N", "O", "R", "T",      "H",      " ",      "S",
                                          "I", "T", "E", "\x1b[D", "\x1b[D", "\x1b[H", "\x1b[2~",
                                          "T", "H", "E", " ",      "\r"};
  const auto keys = static_cast<double>(typed.size());
  Answer last;
  for (auto _ : state) last = answer(typed, false);
  state.counters["bytes_per_key"] = static_cast<double>(last.bytes) / keys;
  state.counters["writes_per_key"] = last.writes / keys;
}
BENCHMARK(BM_KeysTypedOneAtATime);

void BM_PasteOfTwoHundredCharacters(benchmark::State& state) {
  const std::vector<std::string> typed = {"\x1b[200~" + std::string(200, 'p') + "\x1b[201~\r"};
  Answer last;
  for (auto _ : state) last = answer(typed, true);
  state.counters["redraws"] = static_cast<double>(last.redraws);
  state.counters["bytes"] = static_cast<double>(last.bytes);
}
BENCHMARK(BM_PasteOfTwoHundredCharacters);

}  // namespace
}  // namespace arcscope
