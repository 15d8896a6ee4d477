// Inside the device layer: the X server's connection under an SDL window, for
// a loop that sleeps on it instead of asking the server for events each turn.
#pragma once

struct SDL_Window;

struct XConnection {
    void* display = nullptr;   // Xlib's Display
    int fd = -1;               // -1: the window is not on X (Wayland, another driver)
};

// The connection `window` is shown through, if X.
XConnection FindXConnection(SDL_Window* window);
// Events Xlib has read from the server and not yet handed on.
int XEventsRead(const XConnection& x);
// Waits up to timeoutMs for the server to send something; true when it has.
bool XWaitReadable(const XConnection& x, int timeoutMs);
