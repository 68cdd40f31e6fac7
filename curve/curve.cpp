#include "curve.h"

namespace curve {

StartValues &Start()
{
    static StartValues values;
    return values;
}

std::string DisplayText(std::string_view name, int value)
{
    std::string text(name);
    text += '=';
    text += std::to_string(value);
    return text;
}

}  // namespace curve
