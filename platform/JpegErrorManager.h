#pragma once

#include <QString>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager for our readers and writers: an error jumps back
// to the setjmp of the caller instead of ending the program, and the
// warnings that mean damaged data count as errors.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code = 0;
    bool tooManyScans = false;
    char text[JMSG_LENGTH_MAX] = {};
};

// Fills the manager and returns what a libjpeg object's err must point at.
jpeg_error_mgr *InitJpegErrorManager(JpegErrorManager &manager);

// What went wrong, in the words of a picture message ("the file is ...").
// suppliedEnd: the data ran out and the reader put an end marker after it.
QString JpegFailureReason(const JpegErrorManager &manager, bool suppliedEnd);

// Called by libjpeg as a scan begins; stops files that would take endless
// passes over a picture.
void LimitJpegScans(j_common_ptr cinfo);
