// The pictures of the window descriptions live in the "form_pictures"
// resource of this library, under ":/forms/images/".
