// What the GLX driver says about the back buffer after a swap: the swap method of the window's
// frame-buffer configuration (fixed, so asked once) and the age of the back buffer (asked each
// time). Kept apart from the rest of the platform because the GLX headers bring in Xlib's
// macros. The extensions are looked up by GLFW, which needs the context current, as it is
// whenever the driver is asked anything here.
#include "host/glfw_platform.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace {

BackBufferAfterSwap SwapMethod(Display* display, GLXDrawable drawable) {
  if (!glfwExtensionSupported("GLX_OML_swap_method")) return BackBufferAfterSwap::kUnknown;
  unsigned int id = 0;
  glXQueryDrawable(display, drawable, GLX_FBCONFIG_ID, &id);
  const int wanted[] = {GLX_FBCONFIG_ID, static_cast<int>(id), None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
  int method = GLX_SWAP_UNDEFINED_OML;
  if (configs && count > 0) glXGetFBConfigAttrib(display, configs[0], GLX_SWAP_METHOD_OML, &method);
  if (configs) XFree(configs);
  if (method == GLX_SWAP_COPY_OML) return BackBufferAfterSwap::kKept;
  if (method == GLX_SWAP_EXCHANGE_OML) return BackBufferAfterSwap::kLost;
  return BackBufferAfterSwap::kUnknown;
}

}  // namespace

BackBufferAfterSwap GlfwPlatform::QueryBackBufferAfterSwap() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable) return BackBufferAfterSwap::kUnknown;
  static const BackBufferAfterSwap byMethod = SwapMethod(display, drawable);
  if (byMethod != BackBufferAfterSwap::kUnknown) return byMethod;
  static const bool hasAge = glfwExtensionSupported("GLX_EXT_buffer_age") == GLFW_TRUE;
  if (!hasAge) return BackBufferAfterSwap::kUnknown;
  unsigned int age = 0;
  glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
  if (age == 1) return BackBufferAfterSwap::kKept;
  return age == 0 ? BackBufferAfterSwap::kUnknown : BackBufferAfterSwap::kLost;
}
