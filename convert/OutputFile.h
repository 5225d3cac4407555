#pragma once

#include "convert/ChunkedOutput.h"

#include <QString>
#include <functional>

// Writes what write() puts into its output to fileName in chunks as they
// are made; the file is replaced only once the whole is written, so a
// failure leaves the old file as it was. Throws GlmError "Unable to write
// to <path>", or, when the file cannot be opened and openFailure is given,
// openFailure(the file layer's reason).
using OpenFailureFn = std::function<QString(const QString &reason)>;
void WriteOutputFile(const QString &fileName, const std::function<void(ChunkedOutput &)> &write,
                     const OpenFailureFn &openFailure = {});
