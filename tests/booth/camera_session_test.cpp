// The camera session: listing, choosing, hot-plug, a camera's trouble and its recovery.
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "booth/camera_session.h"
#include "fake_camera.h"

namespace {

class TCameraSessionTest : public testing::Test {
 protected:
  TFakeMachine Machine;
  TCameraSession Session{Machine};

  void List(QStringList Names, const TCameraChoice& Preferred = {}) {
    Machine.Names = std::move(Names);
    Session.List(Preferred);
  }
  // The cameras' reports come through the event loop.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

}  // namespace

// The preferred camera is found by its identity and starts in its format; without one the first
// camera starts in its first format.
TEST_F(TCameraSessionTest, AListingStartsThePreferredCameraInItsFormat) {
  QSignalSpy started(&Session, &TCameraSession::Started);
  List({QStringLiteral("Front"), QStringLiteral("Side")},
       {QStringLiteral("Side"), QString(), QStringLiteral("RGB 32X24")});
  EXPECT_EQ(Session.Playing(), Machine.Cameras[1]);
  EXPECT_EQ(Session.FormatRow(), 1);
  EXPECT_EQ(Session.State(), TGraphState::Playing);
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started[0][1].toInt(), 32);

  List({QStringLiteral("Front"), QStringLiteral("Side")});
  EXPECT_EQ(Session.Playing(), Machine.Cameras[0]);
  EXPECT_EQ(Session.FormatRow(), 0);
  EXPECT_EQ(Machine.Cameras[0]->Format, QStringLiteral("RGB 64X48"));
}

// A camera that was playing when it was pulled out plays again by itself when it comes back, in
// the format it played in; one the user has left meanwhile does not.
TEST_F(TCameraSessionTest, AReplugedCameraPlaysAgain) {
  List({QStringLiteral("Front"), QStringLiteral("Side")});
  Session.ChooseFormat(1);
  TFakeCamera& front = *Machine.Cameras[0];
  QSignalSpy ended(&Session, &TCameraSession::StreamEnded);
  front.Unplug();
  Settle();
  EXPECT_NE(Session.State(), TGraphState::Playing);
  ASSERT_EQ(ended.count(), 1);
  EXPECT_EQ(ended[0][0].value<TCaptureFault>().Kind, TCaptureFaultKind::SystemError);
  EXPECT_FALSE(Session.Cameras().Present(0));
  EXPECT_EQ(Session.Cameras().rowCount(), 2) << "the chosen camera keeps its row";

  front.Replug();
  Settle();
  EXPECT_EQ(Session.State(), TGraphState::Playing);
  EXPECT_EQ(Session.FormatRow(), 1);
  EXPECT_EQ(front.Format, QStringLiteral("RGB 32X24"));
  EXPECT_TRUE(Session.Cameras().Present(0));

  // Unplugged again, and the user chooses the other camera before it comes back.
  front.Unplug();
  Settle();
  Session.ChooseCamera(1);
  EXPECT_EQ(Session.Playing(), Machine.Cameras[1]);
  const int plays = front.Plays;
  front.Replug();
  Settle();
  EXPECT_EQ(front.Plays, plays);
  EXPECT_EQ(Session.Playing(), Machine.Cameras[1]);
  EXPECT_EQ(Session.State(), TGraphState::Playing);
}

// Clicking the greyed row of an unplugged camera leaves the camera that works playing: the row
// chosen goes back to it and the click is refused with the reason.
TEST_F(TCameraSessionTest, TheGreyedRowOfAnUnpluggedCameraLeavesTheWorkingOnePlaying) {
  List({QStringLiteral("Front"), QStringLiteral("Side")});
  TFakeCamera& front = *Machine.Cameras[0];
  TFakeCamera& side = *Machine.Cameras[1];
  front.Unplug();
  Settle();
  Session.ChooseCamera(1);
  ASSERT_EQ(Session.Playing(), &side);
  ASSERT_EQ(Session.Cameras().rowCount(), 2) << "the unplugged camera's row stays, greyed";
  ASSERT_FALSE(Session.Cameras().Present(0));

  QSignalSpy chosen(&Session, &TCameraSession::CameraChosen);
  QSignalSpy stopping(&Session, &TCameraSession::Stopping);
  EXPECT_THROW(Session.ChooseCamera(0), std::runtime_error);
  EXPECT_EQ(Session.Playing(), &side);
  EXPECT_EQ(Session.State(), TGraphState::Playing);
  EXPECT_EQ(Session.Cameras().Chosen(), 1);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen[0][0].toInt(), 1) << "the view's selection goes back to the camera playing";
  EXPECT_EQ(stopping.count(), 0);
  EXPECT_EQ(Session.Formats().size(), 2u);
}

// A camera's trouble arrives as the value the capture layer gave; good frames again end it. The
// trouble of a camera that is not the one playing changes nothing.
TEST_F(TCameraSessionTest, TroubleAndRecoveryAreValues) {
  List({QStringLiteral("Front"), QStringLiteral("Side")});
  QSignalSpy troubled(&Session, &TCameraSession::Troubled);
  QSignalSpy recovered(&Session, &TCameraSession::Recovered);
  const TCaptureFault stalled(TCaptureFaultKind::CameraStalled, QStringLiteral("Front"));
  Machine.Cameras[0]->Trouble(stalled);
  Machine.Cameras[1]->Trouble(stalled);
  Settle();
  ASSERT_EQ(troubled.count(), 1);
  EXPECT_EQ(troubled[0][0].value<TCaptureFault>(), stalled);
  Machine.Cameras[0]->Trouble({});
  Settle();
  EXPECT_EQ(recovered.count(), 1);
}

// Unplugging and plugging in again, in any order with failures and choices between them, never
// leaves a camera the system lists unreachable.
TEST_F(TCameraSessionTest, UnplugAndReplugInAnyOrder) {
  List({QStringLiteral("Front"), QStringLiteral("Side")});
  TFakeCamera& front = *Machine.Cameras[0];
  TFakeCamera& side = *Machine.Cameras[1];
  for (int round = 0; round < 6; ++round) {
    side.Unplug();
    Settle();
    EXPECT_EQ(Session.Cameras().rowCount(), 1) << "another camera that goes leaves the list";
    if (round % 2) front.Unplug();
    Settle();
    side.Replug();
    if (round % 2) front.Replug();
    Settle();
    ASSERT_EQ(Session.Cameras().rowCount(), 2);
    Session.ChooseCamera(Session.Cameras().RowOf(&side));
    EXPECT_EQ(Session.State(), TGraphState::Playing);
    Session.ChooseCamera(Session.Cameras().RowOf(&front));
    EXPECT_EQ(Session.State(), TGraphState::Playing);
  }
}
