/*
 * Runs a list of filters as a chain, each working on the picture the one before it made, and adds
 * up their extents so that a caller can place the result. Null entries are skipped.
 */
#include "runtime/display/BitmapFilter.h"

namespace rt {

namespace {
// Sides add up because each filter enlarges an already enlarged picture: left 4, then left 6, puts
// the source at column 10.
void grow(FilterExtent& total, const FilterExtent& e) {
    total.left += e.left;
    total.top += e.top;
    total.right += e.right;
    total.bottom += e.bottom;
}
} // namespace

std::shared_ptr<BitmapData> applyFilters(const FilterList& filters, const BitmapData& source, FilterExtent* total) {
    FilterExtent sum;
    std::shared_ptr<BitmapData> current;
    for (const auto& f : filters) {
        if (!f) continue;
        current = f->apply(current ? *current : source);
        grow(sum, f->extent());
    }
    // Also reached when the list holds nothing but null entries.
    if (!current) current = source.clone();
    if (total) *total = sum;
    return current;
}

FilterExtent filtersExtent(const FilterList& filters) {
    FilterExtent sum;
    for (const auto& f : filters)
        if (f) grow(sum, f->extent());
    return sum;
}

} // namespace rt
