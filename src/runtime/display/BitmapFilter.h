#pragma once
// A filter that turns a picture into a new one, possibly larger: glows and
// drop shadows. A display object's filters run in order, each on the result
// of the one before.

#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

// Pixels a filter adds around its source on each side.
struct FilterExtent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FilterExtent&) const = default;
};

class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    // The growth of the result around the source.
    virtual FilterExtent extent() const = 0;
    // A new transparent picture of the source's size grown by extent(); the
    // source's top-left pixel lies at (extent().left, extent().top) in it.
    virtual std::shared_ptr<BitmapData> apply(const BitmapData& source) const = 0;
};

using FilterList = std::vector<std::shared_ptr<BitmapFilter>>;

// Runs the filters in order. Returns the final picture (the source cloned when
// there are no filters) and, in `total`, how far it reaches beyond the source.
std::shared_ptr<BitmapData> applyFilters(const FilterList& filters, const BitmapData& source,
                                         FilterExtent* total = nullptr);

// The growth of applyFilters() without running them.
FilterExtent filtersExtent(const FilterList& filters);

} // namespace rt
