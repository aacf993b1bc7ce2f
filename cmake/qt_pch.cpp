// The translation unit that carries the window libraries' precompiled Qt headers.
