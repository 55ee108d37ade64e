// The names the desktop knows the program by. The application name is the class of the window
// on X11 (WM_CLASS), which the menu entry's StartupWMClass names; the desktop file name is the
// menu entry's, which Wayland compositors are given as the window's application id. With both,
// the running window is grouped with its menu entry and shows its icon.
#pragma once

inline constexpr char ApplicationName[] = "Pelmora";
inline constexpr char DesktopFileName[] = "io.github.pelmora.Pelmora";

// Gives the application object these names and the version; called once it exists.
void SetApplicationIdentity();
