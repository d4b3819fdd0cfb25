/*
 * Strips white space and a leading plus before parsing the number.
 */
#include "foundation/utilities/ConvertHelper.h"

#include "platform/core/Text.h"

namespace fathom::ConvertHelper {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // The plus of "+-5" stays, or the text would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);

}  // namespace fathom::ConvertHelper
