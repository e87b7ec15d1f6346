// Each sets one channel of anything that has a `colour`, and keeps the other three.
#pragma once

namespace qorn {

namespace GraphicExtensions {

void SetColorRed(auto& graphic, float value)
{
    graphic.colour.r = value;
}

void SetColorGreen(auto& graphic, float value)
{
    graphic.colour.g = value;
}

void SetColorBlue(auto& graphic, float value)
{
    graphic.colour.b = value;
}

void SetColorAlpha(auto& graphic, float value)
{
    graphic.colour.a = value;
}

} // namespace GraphicExtensions

namespace TextExtensions {

using GraphicExtensions::SetColorAlpha;

} // namespace TextExtensions
} // namespace qorn
