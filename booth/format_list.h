// The chosen camera's formats as a list model, for the window's format list: each row is a format,
// said in people's words (booth/format_words.h), its short description in its tooltip. The list is
// replaced whole when another camera is chosen or its formats are found.
#pragma once

#include <QAbstractListModel>

#include "capture/capture_device.h"

class TFormatList : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Replaces every format by Types, in their order.
  void Set(TMediaTypeList Types);
  const TMediaTypeList& Types() const { return fTypes; }

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

 private:
  TMediaTypeList fTypes;
};
