// Icons drawn from our SVG pictures at whatever size and pixel ratio they are shown,
// without Qt's icon and image plugins (which cost start-up time to find and load); the
// toolbar's come from the build's prerendered pictures at the common sizes.
#pragma once

#include <QIcon>

namespace tavu {

// The icon's name() is `path`.
QIcon SvgIcon(const QString& path);

}  // namespace tavu
