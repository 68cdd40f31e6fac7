/*
 * Builds curve labels such as "P0=20, P2=10" from names and decimal values.
 */
#include "curve/curve.h"

namespace curve {

std::string DisplayText(std::string_view name, int value)
{
    std::string text(name);
    text += '=';
    text += std::to_string(value);
    return text;
}

std::string CurveName(int p0, int p2)
{
    return DisplayText("P0", p0) + ", " + DisplayText("P2", p2);
}

}  // namespace curve
