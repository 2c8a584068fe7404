/*
 * Grabs a control's widget, children included, and saves the picture as PNG; false without a
 * control or widget, or when saving fails.
 */
#include "platform/Snapshot.h"

#include <QPixmap>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/QtBridge.h"

bool SaveControlImage(TControl *Control, const std::string &PngFile)
{
    if (!Control || !Control->Widget())
        return false;
    return Control->Widget()->grab().save(vt_qt::Q(PngFile), "PNG");
}
