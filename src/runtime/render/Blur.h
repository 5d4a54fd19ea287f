#pragma once
// Box blur of a coverage plane: the blur under glows and drop shadows. A blur
// of width w averages w pixels (the two end pixels share a fractional width),
// repeated once per quality pass, so several passes approach a Gaussian.

#include <vector>

namespace rt {

// How many pixels a blur of this width reaches out on each side after `passes` passes.
int blurReach(double width, int passes);

// Blurs a row-major plane of width x height values in place. Values beyond the
// plane's edges count as `outside`.
void boxBlur(std::vector<float>& plane, int width, int height, double blurX, double blurY, int passes,
             float outside = 0.0f);

} // namespace rt
