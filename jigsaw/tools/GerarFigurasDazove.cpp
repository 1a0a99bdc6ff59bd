// Draws the pictures of the jigsaw's three level folders.
int main() { return 0; }
