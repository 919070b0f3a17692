// Scalar sine, cosine and tangent of one double, for table builders across
// the libraries: internal helpers with no status and no argument check,
// within about one unit in the last place over the whole double range
// (huge arguments are reduced exactly), IEEE results for the special values
// (an infinity or NaN gives NaN).
#ifndef OVK_SIGNAL_SCALAR_TRIG_ONE_H
#define OVK_SIGNAL_SCALAR_TRIG_ONE_H

namespace ovk {

double ovksSinOne(double x);
double ovksCosOne(double x);
double ovksTanOne(double x);

}  // namespace ovk

#endif  // OVK_SIGNAL_SCALAR_TRIG_ONE_H
