#pragma once

#include <QDebug>
#include <QRectF>
#include <gtest/gtest.h>

// Lets failed expectations show Qt's values in a form that can be read.
#define KOVRA_PRINT_AS_QDEBUG(Type)                                                                          \
    inline void PrintTo(const Type& value, std::ostream* out) {                                              \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

KOVRA_PRINT_AS_QDEBUG(QString)
KOVRA_PRINT_AS_QDEBUG(QByteArray)
KOVRA_PRINT_AS_QDEBUG(QPointF)
KOVRA_PRINT_AS_QDEBUG(QSize)
KOVRA_PRINT_AS_QDEBUG(QSizeF)
KOVRA_PRINT_AS_QDEBUG(QRectF)
