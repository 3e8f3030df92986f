#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace BeloteBench
{

// The value below which the given fraction of the values lie (0.5: the median, 1: the largest),
// taken from the values themselves; 0 for none.
inline double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
    {
        return 0;
    }
    const auto place = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(place), values.end());
    return values[place];
}

} // namespace BeloteBench
