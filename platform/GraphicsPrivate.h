// Internal to platform/: the decoded image behind a picture.
#pragma once
#include "platform/Graphics.h"

#include <QImage>

struct TPicture::Impl {
    QImage image;
};
