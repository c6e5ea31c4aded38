#pragma once

#include <QString>
#include <QStringList>

// The window's two list files: the stored colours and the colour labels. The folder that
// holds them comes from platform::ListFolder.
inline const QString coloursFileName = QStringLiteral("Huevane.mxj");
inline const QString labelsFileName = QStringLiteral("labels.pxj");
inline const QStringList listFileNames{coloursFileName, labelsFileName};
