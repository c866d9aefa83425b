#pragma once

#include <complex>
#include <span>

namespace synth {

/// The discrete Fourier transform, in place and unscaled. The count of values is a power of two.
void FourierTransform(std::span<std::complex<float>> values);

}  // namespace synth
