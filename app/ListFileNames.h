#pragma once

#include <QStringList>

// The window's two list files: the stored colours and the colour labels. The folder that
// holds them comes from platform::ListFolder.
inline const QStringList listFileNames{QStringLiteral("Huevane.mxj"), QStringLiteral("labels.pxj")};
