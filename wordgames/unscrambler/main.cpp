// Shuffrel, the word unscrambler: starts the main window with the real services.
int main() { return 0; }
