// Every Qt Widgets header starts here; below the windows it stops the build.
#error "Qt Widgets is not available in this layer: include it only in a ui/ folder"
