/*
 * Makes label text from formatFree's output, dropping its leading blank and replacing a
 * longitude's sign with a letter.
 */
#include "tools/chart/number_text.h"

#include "program/numbers/free_format.h"

namespace arcscope {

std::string numberText(Single value) {
  std::string text = formatFree(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string longitudeText(Single longitude) {
  if (longitude > 0) return numberText(longitude) + "\u00b0W";
  if (longitude < 0) return numberText(-longitude) + "\u00b0E";
  // Negative zero also ends here, as it compares equal to 0.
  return "0\u00b0";
}

}  // namespace arcscope
