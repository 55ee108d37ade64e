// The cameras the user can choose from, as one list model: each row is a device, with its name,
// whether it is plugged in, and which one the user chose. Plugging, unplugging and plugging in
// again are changes of this model. Devices whose name says "capture" (video grabbers, TV cards)
// are not listed.
#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "capture/capture_device.h"

class TCameraList : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  ~TCameraList() override;

  // Replaces every camera by Devices, in their order.
  void Reset(TDeviceList Devices);
  // Adds Devices after the rows there, so that no row the user sees moves.
  void Append(TDeviceList Devices);

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

  // The camera of Row, or none.
  TCaptureDevice* Device(int Row) const;
  int RowOf(const TCaptureDevice* Device) const;
  bool Present(int Row) const;
  // The row of the camera known by Identity, else of the first one named Name, else -1.
  int RowFor(const QString& Identity, const QString& Name) const;

  // The camera the user chose keeps its row when it is unplugged (greyed), so that it can be
  // chosen again; any other camera leaves the list then and comes back at its end when it is
  // plugged in again.
  void SetChosen(int Row);
  int Chosen() const { return RowOf(fChosen); }

 signals:
  // The camera of Row is back after it was unplugged.
  void CameraBack(int Row);
  // What a listed camera reports (see TCaptureDevice), with the camera.
  void CameraFailed(TCaptureDevice* Device, const TCaptureFault& Fault);
  void CameraTroubled(TCaptureDevice* Device, const TCaptureFault& Trouble);
  void FormatsFound(TCaptureDevice* Device);

 private:
  struct TEntry {
    std::unique_ptr<TCaptureDevice> Device;
    bool Present = true;
    bool Listed = true;
  };
  void Add(std::unique_ptr<TCaptureDevice> Device);
  // The entry of Device, or none.
  TEntry* EntryOf(const TCaptureDevice* Device);
  int RowOfEntry(size_t Entry) const;
  void Unplugged(TCaptureDevice* Device);
  void Replugged(TCaptureDevice* Device);

  // Listed entries are the rows, in order; the others wait for their camera to come back.
  std::vector<TEntry> fEntries;
  const TCaptureDevice* fChosen = nullptr;
};
