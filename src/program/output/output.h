#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "program/numbers/field_template.h"
#include "program/output/file_channel.h"
#include "program/output/output_channel.h"
#include "program/output/output_item.h"
#include "program/output/printer_channel.h"
#include "program/output/screen_channel.h"
#include "program/output/typing_surface.h"
#include "system/platform/display.h"
#include "system/platform/file_system.h"
#include "system/platform/printer_port.h"

namespace arcscope {

// All output of the run: output requests over the three channels, and the
// surface where replies are typed. The column counters outlive requests.
class Output {
 public:
  // `typing` is the keyboard's terminal when standard output is not one.
  Output(Display& display, PrinterPort& printer, FileSystem& files, Display* typing = nullptr);

  // Opens the results file for output; the run has this one file.
  void openFile(std::string_view name);

  // One output request: its items written in order to the channel (File is
  // the results file). A request always ends when the call returns, with a
  // line end when its last item has one (no other item may), and a results
  // file that is a device then gets its buffer written out. A fault in the
  // middle leaves what was written; the next request starts afresh.
  void request(OutputChannel channel, std::initializer_list<OutputItem> items);

  // Writes out and closes the results file, then closes the printer if it was
  // opened. A file whose write-out fails is dropped before the fault.
  void closeAllFiles();

  // Switches the echo of the screen to the printer.
  void setPrinterEcho(bool on) { screen_.setEcho(on ? &printer_ : nullptr); }

  // The column the channel stands at, as the next item will find it.
  int column(OutputChannel channel) { return lineChannel(channel).column(); }

  ScreenChannel& screen() { return screen_; }
  TypingSurface& typing() { return typing_; }

 private:
  // The channel a request writes to, the screen shown first before the printer.
  LineChannel& channel(OutputChannel channel);
  LineChannel& lineChannel(OutputChannel channel);
  void writeItem(LineChannel& channel, const OutputItem& item,
                 std::optional<FieldTemplate>& fieldTemplate);

  ScreenChannel screen_;
  TypingSurface typing_;
  PrinterChannel printer_;
  FileSystem& files_;
  std::unique_ptr<FileChannel> file_;
};

}  // namespace arcscope
