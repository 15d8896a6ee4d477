// Kept apart from the window backend so that Xlib's names stay out of it.
#include "x_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

XConnection FindXConnection(SDL_Window* window) {
    XConnection x;
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        x.display = info.info.x11.display;
        x.fd = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return x;
}

int XEventsRead(const XConnection& x) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (x.display) return QLength(static_cast<Display*>(x.display));
#else
    (void)x;
#endif
    return 0;
}

bool XWaitReadable(const XConnection& x, int timeoutMs) {
    pollfd p = {x.fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) > 0;   // a signal cuts the wait short, which does no harm
}
