// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/wholeitems.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {
/// What a pop-up row takes beside its text: the view's frame, the item's margins and the
/// room a check mark or a focus frame may take.
constexpr int ItemPadding = 24;

void fitItems(QComboBox *list)
{
    for (int row = 0; row < list->count(); ++row)
        list->setItemData(row, list->itemText(row), Qt::ToolTipRole);
    list->view()->setMinimumWidth(wholeItemsWidth(list));
}
} // namespace

int wholeItemsWidth(const QComboBox *list)
{
    const QFontMetrics metrics(list->view()->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(row)));
    int width = widest + ItemPadding + 2 * list->view()->frameWidth();
    if (list->count() > list->maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (const QScreen *screen = list->screen())
        width = std::min(width, screen->availableGeometry().width());
    return std::max(width, list->width());
}

void showItemsWhole(QComboBox *list)
{
    QAbstractItemModel *model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, [list] { fitItems(list); });
    QObject::connect(model, &QAbstractItemModel::modelReset, list, [list] { fitItems(list); });
    QObject::connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
}

int listWidthFor(const QComboBox *list, const QString &text)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.currentText = text;
    const QFontMetrics metrics = list->fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text), metrics.height());
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

void widenToItems(QComboBox *list)
{
    int width = list->minimumWidth();
    for (int row = 0; row < list->count(); ++row)
        width = std::max(width, listWidthFor(list, list->itemText(row)));
    list->setMaximumWidth(std::max(width, list->maximumWidth()));
    list->setMinimumWidth(width);
}
