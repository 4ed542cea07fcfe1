#pragma once
// Frames as spaced lower-case hex, for comparing exact bytes in tables.

#include "link/SendData.h"

#include <QByteArray>

#include <memory>
#include <string>

inline std::string Hex(const std::unique_ptr<CSendData>& f)
{
    if (!f)
        return "(no frame)";
    return QByteArray(reinterpret_cast<const char*>(f->GetData()), f->GetLength()).toHex(' ').toStdString();
}

// The frame B1 .. payload given as hex, completed with its check byte (XOR
// of everything after B1) and the end byte AA.
inline std::string Framed(const std::string& head)
{
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(head));
    char check = 0;
    for (qsizetype i = 1; i < bytes.size(); ++i)
        check = static_cast<char>(check ^ bytes[i]);
    return (bytes + check + '\xAA').toHex(' ').toStdString();
}

// The payload of a frame, as hex.
inline std::string PayloadHex(const std::unique_ptr<CSendData>& f)
{
    if (!f || f->GetLength() < 11)
        return "(no frame)";
    return QByteArray(reinterpret_cast<const char*>(f->GetData()) + 9, f->GetLength() - 11).toHex(' ').toStdString();
}
