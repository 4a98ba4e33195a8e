/*
 * Turns output requests into calls on the screen, printer or results file. A request picks its
 * channel once, then writes its items in order, applying the fit rule to texts and free-format
 * numbers and a zone advance or line end after an item. The field template lives only within one
 * request, while the channels keep their columns between requests.
 */
#include "program/output/output.h"

#include <cassert>
#include <string>

#include "program/numbers/free_format.h"
#include "program/output/line_rules.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

Output::Output(Display& display, PrinterPort& printer, FileSystem& files, Display* typing)
    : screen_(display), typing_(display, typing), printer_(printer), files_(files) {}

void Output::openFile(std::string_view name) {
  // Checked first, so with a file open even a bad name gives FileAlreadyOpen.
  if (file_) raiseFault(fault::FileAlreadyOpen);
  if (name.empty()) raiseFault(fault::BadFileNameOrNumber);
  if (name.find('\0') != std::string_view::npos) raiseFault(fault::BadFileName);
  // If the opening raises a fault, file_ stays empty and another name can be tried.
  file_ = std::make_unique<FileChannel>(files_, std::string(name));
}

void Output::request(OutputChannel to, std::initializer_list<OutputItem> items) {
  // Raises the fault for an unopened results file before any item is written, which also makes
  // file_ valid at the end of the request.
  LineChannel& line = channel(to);
  std::optional<FieldTemplate> fieldTemplate;
  for (const OutputItem& item : items) {
    // A line end ends the request.
    assert(item.end != ItemEnd::LineEnd || &item == items.end() - 1);
    writeItem(line, item, fieldTemplate);
  }
  if (to == OutputChannel::File && file_->isDevice()) file_->writeOut();
}

void Output::writeItem(LineChannel& line, const OutputItem& item,
                       std::optional<FieldTemplate>& fieldTemplate) {
  switch (item.kind) {
    case OutputItem::Kind::Template:
      fieldTemplate.emplace(item.text);
      // Returns past the item end, as a template writes nothing itself.
      return;
    case OutputItem::Kind::Text:
      // Tested before the fit rule, so a refused text does not even start a new line.
      if (fieldTemplate && fieldTemplate->fieldLocated()) raiseFault(fault::TypeMismatch);
      fitItem(line, item.text.size());
      line.put(item.text);
      break;
    case OutputItem::Kind::Number:
      if (fieldTemplate) {
        // A field is written as it stands: no fit rule, only the channel's
        // wrap.
        fieldTemplate->writeNumber(item.value, line);
      } else {
        std::string text = formatFree(item.value);
        // The blank belongs to the item and counts in the fit: 1.5 becomes " 1.5 " and needs five
        // columns.
        text += ' ';
        fitItem(line, text.size());
        line.put(text);
      }
      break;
  }
  switch (item.end) {
    case ItemEnd::Nothing:
      break;
    case ItemEnd::ZoneAdvance:
      zoneAdvance(line);
      break;
    case ItemEnd::LineEnd:
      line.lineEnd();
      break;
  }
}

void Output::closeAllFiles() {
  if (file_) {
    // Dropped first, so a failed write-out leaves nothing behind to close
    // again.
    std::unique_ptr<FileChannel> file = std::move(file_);
    file->close();
  }
  printer_.close();
}

LineChannel& Output::channel(OutputChannel channel) {
  // A printer can keep us waiting: what the screen has so far is shown first.
  if (channel == OutputChannel::Printer) screen_.flush();
  return lineChannel(channel);
}

// Separate from channel() so that column() can ask for the printer's column without flushing the
// screen.
LineChannel& Output::lineChannel(OutputChannel channel) {
  switch (channel) {
    case OutputChannel::Printer:
      return printer_;
    case OutputChannel::File:
      if (!file_) raiseFault(fault::BadFileNameOrNumber);
      return *file_;
    case OutputChannel::Screen:
      break;
  }
  return screen_;
}

}  // namespace arcscope
