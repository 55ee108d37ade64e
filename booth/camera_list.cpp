/*
 * Keeps the cameras in a vector of entries that own their devices, and shows only the entries
 * marked Listed as rows. A row number can therefore differ from the entry's place in the vector,
 * and Device and RowOfEntry convert between the two. Reports from the devices arrive through
 * queued connections; unplugging and replugging change the entry's marks and tell the views, and
 * the other reports are passed on as signals with their device.
 */
#include "booth/camera_list.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

#include "booth/list_text.h"
#include "capture/capture_messages.h"

TCameraList::~TCameraList() = default;

void TCameraList::Reset(TDeviceList Devices) {
  beginResetModel();
  // Destroys the old devices, so pointers to them held elsewhere must be dropped before the call;
  // TCameraSession::List releases and clears its graph first.
  fEntries.clear();
  fChosen = nullptr;
  for (auto& device : Devices)
    if (!IsCaptureDevice(device->FriendlyName())) Add(std::move(device));
  endResetModel();
}

void TCameraList::Append(TDeviceList Devices) {
  for (auto& device : Devices) {
    if (IsCaptureDevice(device->FriendlyName())) continue;
    // Hidden entries do not count: with A, B hidden and C in the vector, the new camera is the
    // fourth entry but row 2.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    Add(std::move(device));
    endInsertRows();
  }
}

void TCameraList::Add(std::unique_ptr<TCaptureDevice> Device) {
  // Taken before Device is moved into fEntries below; the handlers keep using this pointer.
  TCaptureDevice* device = Device.get();
  // Through the event loop: the booth's answer to a camera's report (a message, a switch to
  // another camera that ends this one's stream) never runs inside the capture code that reported.
  connect(
      device, &TCaptureDevice::Unplugged, this, [this, device] { Unplugged(device); },
      Qt::QueuedConnection);
  connect(
      device, &TCaptureDevice::Replugged, this, [this, device] { Replugged(device); },
      Qt::QueuedConnection);
  connect(
      device, &TCaptureDevice::Failed, this,
      [this, device](const TCaptureFault& Fault) { emit CameraFailed(device, Fault); },
      Qt::QueuedConnection);
  connect(
      device, &TCaptureDevice::Troubled, this,
      [this, device](const TCaptureFault& Trouble) { emit CameraTroubled(device, Trouble); },
      Qt::QueuedConnection);
  connect(
      device, &TCaptureDevice::FormatsFound, this, [this, device] { emit FormatsFound(device); },
      Qt::QueuedConnection);
  fEntries.push_back({std::move(Device), true, true});
}

int TCameraList::rowCount(const QModelIndex& Parent) const {
  if (Parent.isValid()) return 0;
  return static_cast<int>(
      std::count_if(fEntries.begin(), fEntries.end(), [](const TEntry& e) { return e.Listed; }));
}

QVariant TCameraList::data(const QModelIndex& Index, int Role) const {
  const TCaptureDevice* device = Device(Index.row());
  if (!device || Index.column() != 0) return {};
  const bool present = Present(Index.row());
  switch (Role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return device->FriendlyName();
    case Qt::ForegroundRole:
      // An unplugged camera's row is greyed, so that it does not look like a working one.
      return present ? QVariant() : QVariant(QBrush(QColor(128, 128, 128)));
    default:
      return {};
  }
}

TCaptureDevice* TCameraList::Device(int Row) const {
  if (Row < 0) return nullptr;
  for (const TEntry& entry : fEntries) {
    if (!entry.Listed) continue;
    // Row counts down over listed entries only. For row 1 of A, B hidden, C: A lowers it to 0, B
    // is skipped and C is returned.
    if (Row-- == 0) return entry.Device.get();
  }
  return nullptr;
}

int TCameraList::RowOf(const TCaptureDevice* Device) const {
  if (!Device) return -1;
  for (size_t i = 0; i < fEntries.size(); ++i)
    if (fEntries[i].Device.get() == Device) return fEntries[i].Listed ? RowOfEntry(i) : -1;
  return -1;
}

int TCameraList::RowOfEntry(size_t Entry) const {
  return static_cast<int>(std::count_if(fEntries.begin(), fEntries.begin() + Entry,
                                        [](const TEntry& e) { return e.Listed; }));
}

bool TCameraList::Present(int Row) const {
  const TCaptureDevice* device = Device(Row);
  for (const TEntry& entry : fEntries)
    if (entry.Device.get() == device) return entry.Present;
  return false;
}

// Unplugged cameras that still have a row are found too, so a caller that wants to play the result
// has to check Present.
int TCameraList::RowFor(const QString& Identity, const QString& Name) const {
  const int rows = rowCount();
  // By the system's identity first, which tells two cameras of one name apart; then by name.
  if (!Identity.isEmpty())
    for (int row = 0; row < rows; ++row)
      if (Device(row)->Identity() == Identity) return row;
  if (!Name.isEmpty())
    for (int row = 0; row < rows; ++row)
      if (Device(row)->FriendlyName() == Name) return row;
  return -1;
}

// Remembers the camera, not the row, so the choice follows it when rows move. A row that does not
// exist clears the choice, and Chosen() then gives -1.
void TCameraList::SetChosen(int Row) { fChosen = Device(Row); }

// Compares addresses without using the device, so a late report from a camera no longer held finds
// no entry.
TCameraList::TEntry* TCameraList::EntryOf(const TCaptureDevice* Device) {
  for (TEntry& entry : fEntries)
    if (entry.Device.get() == Device) return &entry;
  return nullptr;
}

void TCameraList::Unplugged(TCaptureDevice* Device) {
  TEntry* entry = EntryOf(Device);
  if (!entry || !entry->Present) return;
  entry->Present = false;
  // Must be asked while the entry is still Listed, since RowOf gives -1 for a hidden one.
  const int row = RowOf(Device);
  if (row < 0) return;
  if (Device == fChosen) {
    emit dataChanged(index(row), index(row));
  } else {
    beginRemoveRows(QModelIndex(), row, row);
    entry->Listed = false;
    endRemoveRows();
  }
}

void TCameraList::Replugged(TCaptureDevice* Device) {
  TEntry* entry = EntryOf(Device);
  if (!entry) return;
  entry->Present = true;
  int row = RowOf(Device);
  // It kept its row if it was the chosen camera when unplugged, even if another has been chosen
  // since; only its colour changes.
  if (row >= 0) {
    emit dataChanged(index(row), index(row));
  } else {
    // Back at the end of the list, so that no row the user sees moves.
    const auto at = std::find_if(fEntries.begin(), fEntries.end(),
                                 [Device](const TEntry& e) { return e.Device.get() == Device; });
    row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // Moves the entry to the back and keeps the others in order: A, B hidden, C becomes A, C, B,
    // with B at row 2. The entry pointer now refers to another camera's place, so Listed is set
    // through back().
    std::rotate(at, at + 1, fEntries.end());
    fEntries.back().Listed = true;
    endInsertRows();
  }
  emit CameraBack(row);
}
