#include "booth/format_list.h"

#include <utility>

#include "booth/format_words.h"
#include "booth/list_text.h"

void TFormatList::Set(TMediaTypeList Types) {
  beginResetModel();
  fTypes = std::move(Types);
  endResetModel();
}

int TFormatList::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : static_cast<int>(fTypes.size());
}

QVariant TFormatList::data(const QModelIndex& Index, int Role) const {
  if (Index.column() != 0 || Index.row() < 0 || Index.row() >= rowCount()) return {};
  const TMediaType& type = fTypes[static_cast<size_t>(Index.row())];
  // The row says the format in people's words; its tooltip gives the description it goes by.
  if (Role == Qt::DisplayRole) return FormatWords(type);
  if (Role == Qt::ToolTipRole) return ShortMediaDescription(type.Description);
  return {};
}
