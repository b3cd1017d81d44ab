#pragma once

#include "engine/widgets/ScrollPane.h"

#include <map>

/// One row of a ScrollTable. It is reused for other rows as the table scrolls.
class ScrollTableCell : public GraphNode {
public:
    /// The row that the cell shows, 0 being the top one.
    [[nodiscard]] std::size_t getIndex() const { return index; }

private:
    friend class ScrollTable;

    std::size_t index = 0;
};

class ScrollTableSource {
public:
    [[nodiscard]] virtual std::size_t getRowCount() const = 0;
    [[nodiscard]] virtual float getRowHeight() const = 0;
    /// Makes an empty cell. Null leaves the row empty until the table asks again, when it scrolls or reloads.
    [[nodiscard]] virtual Ref<ScrollTableCell> createCell() = 0;
    /// Makes a cell, new or used before, show its row.
    virtual void fillCell(ScrollTableCell& cell) = 0;

protected:
    ~ScrollTableSource() = default;
};

class ScrollTableListener {
public:
    virtual void onRowTapped(ScrollTableCell& cell) = 0;

protected:
    ~ScrollTableListener() = default;
};

/// A list of rows of one height, from the top down. Only the rows in view have cells.
class ScrollTable : public ScrollPane {
public:
    /// Loads its rows at once and shows the top. Source and listener are not owned.
    static Ref<ScrollTable> create(Size viewSize, ScrollTableSource& source, ScrollTableListener& listener);

    /// Asks the source anew for everything, and keeps the distance from the top as far as it can.
    void reloadData();
    /// Null for a row that is out of view.
    [[nodiscard]] ScrollTableCell* cellAt(std::size_t row) const;

protected:
    void onTap(Vec2 point) override;
    void onScrolled() override { showRowsInView(); }

private:
    void showRowsInView();
    void retire(std::size_t row);

    ScrollTableSource* source = nullptr;
    ScrollTableListener* listener = nullptr;
    std::size_t rowCount = 0;
    float rowHeight = 0;
    std::map<std::size_t, ScrollTableCell*> shown;
    std::vector<ScrollTableCell*> spare; ///< Hidden children of the container.
    bool cellFailureLogged = false;      ///< Once a table, as a failing source fails again on every scroll.
};
