#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "numbers/field_template.h"
#include "numeric_model/numeric_types.h"
#include "output/file_channel.h"
#include "output/output_channel.h"
#include "output/printer_channel.h"
#include "output/screen_channel.h"
#include "output/typing_surface.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/printer_port.h"

namespace arcscope {

// All output of the run: output requests over the three channels. A request
// starts on the screen, may be directed to the printer or an open file at
// its start, writes items, and ends with a line end or `endRequest`; the
// column counters outlive requests.
class Output {
 public:
  // `typing` is the keyboard's terminal when standard output is not one.
  Output(Display& display, PrinterPort& printer, FileSystem& files, Display* typing = nullptr);

  // Opens the results file for output; the run has this one file.
  void openFile(std::string_view name);
  void selectPrinter();
  void selectFile();
  void setFieldTemplate(std::string_view text);
  void writeText(std::string_view text, ItemEnd end);
  void writeNumber(Single value, ItemEnd end);
  void endRequest();
  // Writes out and closes the results file, then closes the printer if it was
  // opened. A file whose write-out fails is dropped before the fault.
  void closeAllFiles();

  // Switches the echo of the screen to the printer.
  void setPrinterEcho(bool on) { screen_.setEcho(on ? &printer_ : nullptr); }

  // A fault abandoned the step: the next request starts on the screen.
  void abandonRequest();

  ScreenChannel& screen() { return screen_; }
  TypingSurface& typing() { return typing_; }

 private:
  LineChannel& current();
  void finishItem(ItemEnd end);

  ScreenChannel screen_;
  TypingSurface typing_;
  PrinterChannel printer_;
  FileSystem& files_;
  std::unique_ptr<FileChannel> file_;
  OutputChannel channel_ = OutputChannel::Screen;
  std::optional<FieldTemplate> template_;
};

}  // namespace arcscope
