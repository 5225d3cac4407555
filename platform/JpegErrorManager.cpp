#include "platform/JpegErrorManager.h"

#include "platform/PictureError.h"

#include <jerror.h>

namespace {
// Real pictures have a dozen scans at most; thousands only make a hang.
constexpr int kMaxScans = 500;

[[noreturn]] void JumpBack(j_common_ptr cinfo)
{
    auto *manager = reinterpret_cast<JpegErrorManager *>(cinfo->err);
    manager->code = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, manager->text);
    std::longjmp(manager->jump, 1);
}

// Warnings (level -1) and trace messages are neither shown nor fatal.
void OnMessage(j_common_ptr, int) {}
} // namespace

jpeg_error_mgr *InitJpegErrorManager(JpegErrorManager &manager)
{
    jpeg_error_mgr *err = jpeg_std_error(&manager.pub);
    err->error_exit = JumpBack;
    err->emit_message = OnMessage;
    return err;
}

QString JpegFailureReason(const JpegErrorManager &manager, bool ranOut)
{
    if (manager.tooManyScans)
        return PictureReason::Damaged;
    switch (manager.code) {
    case JERR_NO_SOI: return QStringLiteral("the file is not a JPEG picture");
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF: return PictureReason::Truncated;
    case JERR_OUT_OF_MEMORY: return PictureReason::OutOfMemory;
    case JERR_EMPTY_IMAGE: return PictureReason::NoPixels;
    case JERR_NO_BACKING_STORE:
    case JERR_IMAGE_TOO_BIG: return PictureReason::TooLarge;
    default:
        // Headers cut off before the pixels: what fails is the missing part.
        if (ranOut)
            return PictureReason::Truncated;
        return QStringLiteral("%1 (%2)").arg(QLatin1String(PictureReason::Damaged),
                                             QString::fromLocal8Bit(manager.text));
    }
}

void LimitJpegScans(j_common_ptr cinfo)
{
    // Only a decompressor has input_scan_number, so the cast below depends on this check.
    if (!cinfo->is_decompressor)
        return;
    // Scan 500 still passes; scan 501 stops the decoding.
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        reinterpret_cast<JpegErrorManager *>(cinfo->err)->tooManyScans = true;
        JumpBack(cinfo);
    }
}
