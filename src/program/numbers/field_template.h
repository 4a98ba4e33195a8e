#pragma once

#include <cstddef>
#include <string_view>

#include "figures/numeric_model/numeric_types.h"
#include "program/numbers/format_field.h"
#include "program/numbers/text_sink.h"

namespace arcscope {

// The field template of one output request ("###.#", "       ##.#"): it
// shapes every number item of the request. A field is a run of "#", then
// optionally "." and more "#"; "." followed by "#" starts one too. Every
// other character is a literal, written unchanged as the scan passes it.
class FieldTemplate {
 public:
  // Reads the template where it stands (an output request's own item), so
  // the text must outlive it; scanning starts at its first character with no
  // field located. Writes nothing.
  explicit FieldTemplate(std::string_view text);

  // Writes one number item into `sink`: the literals up to the next
  // field (at the template start, its leading literals), the number in that
  // field, and at once the literals after it up to the following field,
  // which is then located, or to the template end, after which the next item
  // starts again at the beginning. Raises fault::IllegalFunctionCall for an
  // empty template or one without a field (after writing its literals), and
  // for a field of 25 or more positions as soon as it is located.
  void writeNumber(Single value, TextSink& sink);

  // Whether a field has been located for the next number item; a text item
  // is then a type mismatch.
  bool fieldLocated() const { return located_; }

 private:
  // Scans from the scan position, writing literals, to the next field or the
  // template end. Returns whether a field was located.
  bool locateField(TextSink& sink);
  // Asked of every character the scan passes, so written here to be inlined.
  bool startsField(std::size_t at) const {
    if (text_[at] == '#') return true;
    return text_[at] == '.' && at + 1 < text_.size() && text_[at + 1] == '#';
  }
  // Reads the field starting at the scan position and moves past it.
  NumberField readField();
  std::size_t countFieldDigits();

  std::string_view text_;
  std::size_t position_ = 0;
  NumberField field_{};
  bool located_ = false;
};

}  // namespace arcscope
