// How loud a sound is over its life.
#include "resources/wavgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace wavgen {

double Envelope::gain(double time, double length) const {
    if (time < 0.0 || time > length) {
        return 0.0;
    }
    const double rise = attackSeconds > 0.0 ? std::min(1.0, time / attackSeconds) : 1.0;
    const double fall =
        releaseSeconds > 0.0 ? std::min(1.0, (length - time) / releaseSeconds) : 1.0;
    return rise * fall * std::exp(-decayPerSecond * time);
}

} // namespace wavgen
