// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a PDF written by Qt depend on its contents alone. Qt stamps the time
// of writing as the creation date; it is replaced by `stamp`, written in the
// same number of bytes so the cross-reference offsets stay right. (Qt's other
// varying output, the order of objects kept in hash tables, is fixed by a
// deterministic hash seed in the tool's main.)

#include <QByteArray>
#include <QDateTime>

QByteArray NormalisePdf(const QByteArray& pdf, const QDateTime& stamp);
