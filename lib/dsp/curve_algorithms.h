#pragma once

// Interpolation, combination, searches, peak limiting, smoothing and the
// time/frequency conversions of curves.
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_interpolation.h"
#include "dsp/curve_peak_limit.h"
#include "dsp/curve_search.h"
#include "dsp/curve_smoothing.h"
#include "dsp/curve_transform.h"
