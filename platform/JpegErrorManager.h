#pragma once

#include <QString>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager for our readers and writers: an error jumps back
// to the setjmp of the caller instead of ending the program. Warnings, of
// damaged or missing data, are let pass: libjpeg fills in what it lacks,
// as every viewer shows such a photo.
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
// ranOut: the data ended early and the reader put an end marker after it.
QString JpegFailureReason(const JpegErrorManager &manager, bool ranOut);

// Called by libjpeg as a scan begins; stops files that would take endless
// passes over a picture.
void LimitJpegScans(j_common_ptr cinfo);
