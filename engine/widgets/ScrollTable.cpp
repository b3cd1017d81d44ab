/*
 * Shows a long list with a few cells that are reused. Scrolling and reloading both lead to
 * showRowsInView, which retires the cells of rows that left the view, then gives each uncovered
 * row a spare or new cell and has the source fill it. A cell is in either shown, keyed by row, or
 * spare, and stays a child of the container in both.
 */
#include "engine/widgets/ScrollTable.h"

#include "engine/base/Log.h"

#include <algorithm>

Ref<ScrollTable> ScrollTable::create(Size viewSize, ScrollTableSource& source, ScrollTableListener& listener) {
    auto table = std::make_shared<ScrollTable>();
    table->source = &source;
    table->listener = &listener;
    // The empty container is as large as the pane, so the first reload finds a distance of 0 from
    // the top and keeps it.
    table->setUp(viewSize, nullptr);
    table->reloadData();
    return table;
}

void ScrollTable::reloadData() {
    // Read before the container is resized, because the top offset depends on its height.
    const Vec2 fromTop = getContentOffset() - getTopOffset();
    while (!shown.empty())
        retire(shown.begin()->first);
    rowCount = source->getRowCount();
    rowHeight = source->getRowHeight();
    getContainer()->setContentSize({getContentSize().width, static_cast<float>(rowCount) * rowHeight});
    setContentOffset(getTopOffset() + fromTop);
    // Setting the offset shows rows just when the offset changes; this call covers a reload that
    // leaves it where it was.
    showRowsInView();
}

ScrollTableCell* ScrollTable::cellAt(std::size_t row) const {
    const auto found = shown.find(row);
    return found == shown.end() ? nullptr : found->second;
}

void ScrollTable::onTap(Vec2 point) {
    // Rows count from the top but y from the bottom: in a container 1000 high with rows of 40, a
    // tap at y 930 is 70 deep, in row 1.
    const float depth = getContainer()->getContentSize().height - point.y;
    if (depth < 0 || rowHeight <= 0)
        return;
    if (ScrollTableCell* cell = cellAt(static_cast<std::size_t>(depth / rowHeight)))
        listener->onRowTapped(*cell);
}

void ScrollTable::showRowsInView() {
    if (rowHeight <= 0)
        return;
    // Clamped before the conversion, as an overdrag makes the value negative, which an unsigned
    // type cannot hold.
    const auto rowAt = [this](float rows) { return static_cast<std::size_t>(std::clamp(rows, 0.0F, float(rowCount))); };
    const float scrolled = getContentOffset().y - getTopOffset().y;
    const std::size_t first = rowAt(scrolled / rowHeight);
    // One past the last row in view. With rows of 40, 50 scrolled and a pane of 100, first is 1
    // and end is 4.
    const std::size_t end = rowAt(std::ceil((scrolled + getContentSize().height) / rowHeight));

    // Retiring comes before filling, so that the cells set free here serve the rows that come in.
    while (!shown.empty() && shown.begin()->first < first)
        retire(shown.begin()->first);
    while (!shown.empty() && shown.rbegin()->first >= end)
        retire(shown.rbegin()->first);
    for (std::size_t row = first; row < end; ++row) {
        if (shown.contains(row))
            continue;
        if (spare.empty()) {
            ScrollTableCell* made = getContainer()->addChild(source->createCell());
            if (!made) {
                if (!cellFailureLogged)
                    ErrorLog("A table could not make a cell, and leaves row %zu empty", row);
                cellFailureLogged = true;
                continue;
            }
            spare.push_back(made);
        }
        ScrollTableCell* cell = shown[row] = spare.back();
        spare.pop_back();
        cell->index = row;
        cell->setPosition({0, static_cast<float>(rowCount - 1 - row) * rowHeight});
        cell->setVisible(true);
        source->fillCell(*cell);
    }
}

void ScrollTable::retire(std::size_t row) {
    // The row must be in shown, since an empty extract has no mapped value.
    spare.push_back(shown.extract(row).mapped());
    spare.back()->setVisible(false);
}
