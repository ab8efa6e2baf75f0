// The entry points of OpenGL 1.1 in byte order of their names:
// ENTRY(result, name, (parameter types)).
#pragma once

// Lists the OpenGL 1.1 functions as one X-macro, so that tables, pointer declarations and loading
// code can be generated from the same rows and stay in step. The caller passes a macro of three
// arguments, which is expanded once per row in the order shown. The parameter types sit in their
// own parentheses so that their commas do not split the argument; a function without parameters
// passes (). Rows carry no separator, so the caller's macro supplies any semicolon or comma. The
// GL types must be declared where the list is expanded. A // comment inside a row would swallow
// the rows after it, because lines are joined first.
#define GALVEX_GL_ENTRIES(ENTRY) \
  ENTRY(void, glAccum, (GLenum, GLfloat)) \
  ENTRY(void, glAlphaFunc, (GLenum, GLclampf)) \
  ENTRY(GLboolean, glAreTexturesResident, (GLsizei, const GLuint *, GLboolean *)) \
  ENTRY(void, glArrayElement, (GLint)) \
  ENTRY(void, glBegin, (GLenum)) \
  ENTRY(void, glBindTexture, (GLenum, GLuint)) \
  ENTRY(void, glBitmap, (GLsizei, GLsizei, GLfloat, GLfloat, GLfloat, GLfloat, const GLubyte *)) \
  ENTRY(void, glBlendFunc, (GLenum, GLenum)) \
  ENTRY(void, glCallList, (GLuint)) \
  ENTRY(void, glCallLists, (GLsizei, GLenum, const GLvoid *)) \
  ENTRY(void, glClear, (GLbitfield)) \
  ENTRY(void, glClearAccum, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glClearColor, (GLclampf, GLclampf, GLclampf, GLclampf)) \
  ENTRY(void, glClearDepth, (GLclampd)) \
  ENTRY(void, glClearIndex, (GLfloat)) \
  ENTRY(void, glClearStencil, (GLint)) \
  ENTRY(void, glClipPlane, (GLenum, const GLdouble *)) \
  ENTRY(void, glColor3b, (GLbyte, GLbyte, GLbyte)) \
  ENTRY(void, glColor3bv, (const GLbyte *)) \
  ENTRY(void, glColor3d, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glColor3dv, (const GLdouble *)) \
  ENTRY(void, glColor3f, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glColor3fv, (const GLfloat *)) \
  ENTRY(void, glColor3i, (GLint, GLint, GLint)) \
  ENTRY(void, glColor3iv, (const GLint *)) \
  ENTRY(void, glColor3s, (GLshort, GLshort, GLshort)) \
  ENTRY(void, glColor3sv, (const GLshort *)) \
  ENTRY(void, glColor3ub, (GLubyte, GLubyte, GLubyte)) \
  ENTRY(void, glColor3ubv, (const GLubyte *)) \
  ENTRY(void, glColor3ui, (GLuint, GLuint, GLuint)) \
  ENTRY(void, glColor3uiv, (const GLuint *)) \
  ENTRY(void, glColor3us, (GLushort, GLushort, GLushort)) \
  ENTRY(void, glColor3usv, (const GLushort *)) \
  ENTRY(void, glColor4b, (GLbyte, GLbyte, GLbyte, GLbyte)) \
  ENTRY(void, glColor4bv, (const GLbyte *)) \
  ENTRY(void, glColor4d, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glColor4dv, (const GLdouble *)) \
  ENTRY(void, glColor4f, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glColor4fv, (const GLfloat *)) \
  ENTRY(void, glColor4i, (GLint, GLint, GLint, GLint)) \
  ENTRY(void, glColor4iv, (const GLint *)) \
  ENTRY(void, glColor4s, (GLshort, GLshort, GLshort, GLshort)) \
  ENTRY(void, glColor4sv, (const GLshort *)) \
  ENTRY(void, glColor4ub, (GLubyte, GLubyte, GLubyte, GLubyte)) \
  ENTRY(void, glColor4ubv, (const GLubyte *)) \
  ENTRY(void, glColor4ui, (GLuint, GLuint, GLuint, GLuint)) \
  ENTRY(void, glColor4uiv, (const GLuint *)) \
  ENTRY(void, glColor4us, (GLushort, GLushort, GLushort, GLushort)) \
  ENTRY(void, glColor4usv, (const GLushort *)) \
  ENTRY(void, glColorMask, (GLboolean, GLboolean, GLboolean, GLboolean)) \
  ENTRY(void, glColorMaterial, (GLenum, GLenum)) \
  ENTRY(void, glColorPointer, (GLint, GLenum, GLsizei, const GLvoid *)) \
  ENTRY(void, glCopyPixels, (GLint, GLint, GLsizei, GLsizei, GLenum)) \
  ENTRY(void, glCopyTexImage1D, (GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLint)) \
  ENTRY(void, glCopyTexImage2D, (GLenum, GLint, GLenum, GLint, GLint, GLsizei, GLsizei, GLint)) \
  ENTRY(void, glCopyTexSubImage1D, (GLenum, GLint, GLint, GLint, GLint, GLsizei)) \
  ENTRY(void, glCopyTexSubImage2D, (GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei)) \
  ENTRY(void, glCullFace, (GLenum)) \
  ENTRY(void, glDeleteLists, (GLuint, GLsizei)) \
  ENTRY(void, glDeleteTextures, (GLsizei, const GLuint *)) \
  ENTRY(void, glDepthFunc, (GLenum)) \
  ENTRY(void, glDepthMask, (GLboolean)) \
  ENTRY(void, glDepthRange, (GLclampd, GLclampd)) \
  ENTRY(void, glDisable, (GLenum)) \
  ENTRY(void, glDisableClientState, (GLenum)) \
  ENTRY(void, glDrawArrays, (GLenum, GLint, GLsizei)) \
  ENTRY(void, glDrawBuffer, (GLenum)) \
  ENTRY(void, glDrawElements, (GLenum, GLsizei, GLenum, const GLvoid *)) \
  ENTRY(void, glDrawPixels, (GLsizei, GLsizei, GLenum, GLenum, const GLvoid *)) \
  ENTRY(void, glEdgeFlag, (GLboolean)) \
  ENTRY(void, glEdgeFlagPointer, (GLsizei, const GLvoid *)) \
  ENTRY(void, glEdgeFlagv, (const GLboolean *)) \
  ENTRY(void, glEnable, (GLenum)) \
  ENTRY(void, glEnableClientState, (GLenum)) \
  ENTRY(void, glEnd, ()) \
  ENTRY(void, glEndList, ()) \
  ENTRY(void, glEvalCoord1d, (GLdouble)) \
  ENTRY(void, glEvalCoord1dv, (const GLdouble *)) \
  ENTRY(void, glEvalCoord1f, (GLfloat)) \
  ENTRY(void, glEvalCoord1fv, (const GLfloat *)) \
  ENTRY(void, glEvalCoord2d, (GLdouble, GLdouble)) \
  ENTRY(void, glEvalCoord2dv, (const GLdouble *)) \
  ENTRY(void, glEvalCoord2f, (GLfloat, GLfloat)) \
  ENTRY(void, glEvalCoord2fv, (const GLfloat *)) \
  ENTRY(void, glEvalMesh1, (GLenum, GLint, GLint)) \
  ENTRY(void, glEvalMesh2, (GLenum, GLint, GLint, GLint, GLint)) \
  ENTRY(void, glEvalPoint1, (GLint)) \
  ENTRY(void, glEvalPoint2, (GLint, GLint)) \
  ENTRY(void, glFeedbackBuffer, (GLsizei, GLenum, GLfloat *)) \
  ENTRY(void, glFinish, ()) \
  ENTRY(void, glFlush, ()) \
  ENTRY(void, glFogf, (GLenum, GLfloat)) \
  ENTRY(void, glFogfv, (GLenum, const GLfloat *)) \
  ENTRY(void, glFogi, (GLenum, GLint)) \
  ENTRY(void, glFogiv, (GLenum, const GLint *)) \
  ENTRY(void, glFrontFace, (GLenum)) \
  ENTRY(void, glFrustum, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(GLuint, glGenLists, (GLsizei)) \
  ENTRY(void, glGenTextures, (GLsizei, GLuint *)) \
  ENTRY(void, glGetBooleanv, (GLenum, GLboolean *)) \
  ENTRY(void, glGetClipPlane, (GLenum, GLdouble *)) \
  ENTRY(void, glGetDoublev, (GLenum, GLdouble *)) \
  ENTRY(GLenum, glGetError, ()) \
  ENTRY(void, glGetFloatv, (GLenum, GLfloat *)) \
  ENTRY(void, glGetIntegerv, (GLenum, GLint *)) \
  ENTRY(void, glGetLightfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetLightiv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glGetMapdv, (GLenum, GLenum, GLdouble *)) \
  ENTRY(void, glGetMapfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetMapiv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glGetMaterialfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetMaterialiv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glGetPixelMapfv, (GLenum, GLfloat *)) \
  ENTRY(void, glGetPixelMapuiv, (GLenum, GLuint *)) \
  ENTRY(void, glGetPixelMapusv, (GLenum, GLushort *)) \
  ENTRY(void, glGetPointerv, (GLenum, GLvoid **)) \
  ENTRY(void, glGetPolygonStipple, (GLubyte *)) \
  ENTRY(const GLubyte *, glGetString, (GLenum)) \
  ENTRY(void, glGetTexEnvfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetTexEnviv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glGetTexGendv, (GLenum, GLenum, GLdouble *)) \
  ENTRY(void, glGetTexGenfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetTexGeniv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glGetTexImage, (GLenum, GLint, GLenum, GLenum, GLvoid *)) \
  ENTRY(void, glGetTexLevelParameterfv, (GLenum, GLint, GLenum, GLfloat *)) \
  ENTRY(void, glGetTexLevelParameteriv, (GLenum, GLint, GLenum, GLint *)) \
  ENTRY(void, glGetTexParameterfv, (GLenum, GLenum, GLfloat *)) \
  ENTRY(void, glGetTexParameteriv, (GLenum, GLenum, GLint *)) \
  ENTRY(void, glHint, (GLenum, GLenum)) \
  ENTRY(void, glIndexMask, (GLuint)) \
  ENTRY(void, glIndexPointer, (GLenum, GLsizei, const GLvoid *)) \
  ENTRY(void, glIndexd, (GLdouble)) \
  ENTRY(void, glIndexdv, (const GLdouble *)) \
  ENTRY(void, glIndexf, (GLfloat)) \
  ENTRY(void, glIndexfv, (const GLfloat *)) \
  ENTRY(void, glIndexi, (GLint)) \
  ENTRY(void, glIndexiv, (const GLint *)) \
  ENTRY(void, glIndexs, (GLshort)) \
  ENTRY(void, glIndexsv, (const GLshort *)) \
  ENTRY(void, glIndexub, (GLubyte)) \
  ENTRY(void, glIndexubv, (const GLubyte *)) \
  ENTRY(void, glInitNames, ()) \
  ENTRY(void, glInterleavedArrays, (GLenum, GLsizei, const GLvoid *)) \
  ENTRY(GLboolean, glIsEnabled, (GLenum)) \
  ENTRY(GLboolean, glIsList, (GLuint)) \
  ENTRY(GLboolean, glIsTexture, (GLuint)) \
  ENTRY(void, glLightModelf, (GLenum, GLfloat)) \
  ENTRY(void, glLightModelfv, (GLenum, const GLfloat *)) \
  ENTRY(void, glLightModeli, (GLenum, GLint)) \
  ENTRY(void, glLightModeliv, (GLenum, const GLint *)) \
  ENTRY(void, glLightf, (GLenum, GLenum, GLfloat)) \
  ENTRY(void, glLightfv, (GLenum, GLenum, const GLfloat *)) \
  ENTRY(void, glLighti, (GLenum, GLenum, GLint)) \
  ENTRY(void, glLightiv, (GLenum, GLenum, const GLint *)) \
  ENTRY(void, glLineStipple, (GLint, GLushort)) \
  ENTRY(void, glLineWidth, (GLfloat)) \
  ENTRY(void, glListBase, (GLuint)) \
  ENTRY(void, glLoadIdentity, ()) \
  ENTRY(void, glLoadMatrixd, (const GLdouble *)) \
  ENTRY(void, glLoadMatrixf, (const GLfloat *)) \
  ENTRY(void, glLoadName, (GLuint)) \
  ENTRY(void, glLogicOp, (GLenum)) \
  ENTRY(void, glMap1d, (GLenum, GLdouble, GLdouble, GLint, GLint, const GLdouble *)) \
  ENTRY(void, glMap1f, (GLenum, GLfloat, GLfloat, GLint, GLint, const GLfloat *)) \
  ENTRY(void, glMap2d, (GLenum, GLdouble, GLdouble, GLint, GLint, GLdouble, GLdouble, GLint, GLint, const GLdouble *)) \
  ENTRY(void, glMap2f, (GLenum, GLfloat, GLfloat, GLint, GLint, GLfloat, GLfloat, GLint, GLint, const GLfloat *)) \
  ENTRY(void, glMapGrid1d, (GLint, GLdouble, GLdouble)) \
  ENTRY(void, glMapGrid1f, (GLint, GLfloat, GLfloat)) \
  ENTRY(void, glMapGrid2d, (GLint, GLdouble, GLdouble, GLint, GLdouble, GLdouble)) \
  ENTRY(void, glMapGrid2f, (GLint, GLfloat, GLfloat, GLint, GLfloat, GLfloat)) \
  ENTRY(void, glMaterialf, (GLenum, GLenum, GLfloat)) \
  ENTRY(void, glMaterialfv, (GLenum, GLenum, const GLfloat *)) \
  ENTRY(void, glMateriali, (GLenum, GLenum, GLint)) \
  ENTRY(void, glMaterialiv, (GLenum, GLenum, const GLint *)) \
  ENTRY(void, glMatrixMode, (GLenum)) \
  ENTRY(void, glMultMatrixd, (const GLdouble *)) \
  ENTRY(void, glMultMatrixf, (const GLfloat *)) \
  ENTRY(void, glNewList, (GLuint, GLenum)) \
  ENTRY(void, glNormal3b, (GLbyte, GLbyte, GLbyte)) \
  ENTRY(void, glNormal3bv, (const GLbyte *)) \
  ENTRY(void, glNormal3d, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glNormal3dv, (const GLdouble *)) \
  ENTRY(void, glNormal3f, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glNormal3fv, (const GLfloat *)) \
  ENTRY(void, glNormal3i, (GLint, GLint, GLint)) \
  ENTRY(void, glNormal3iv, (const GLint *)) \
  ENTRY(void, glNormal3s, (GLshort, GLshort, GLshort)) \
  ENTRY(void, glNormal3sv, (const GLshort *)) \
  ENTRY(void, glNormalPointer, (GLenum, GLsizei, const GLvoid *)) \
  ENTRY(void, glOrtho, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glPassThrough, (GLfloat)) \
  ENTRY(void, glPixelMapfv, (GLenum, GLsizei, const GLfloat *)) \
  ENTRY(void, glPixelMapuiv, (GLenum, GLsizei, const GLuint *)) \
  ENTRY(void, glPixelMapusv, (GLenum, GLsizei, const GLushort *)) \
  ENTRY(void, glPixelStoref, (GLenum, GLfloat)) \
  ENTRY(void, glPixelStorei, (GLenum, GLint)) \
  ENTRY(void, glPixelTransferf, (GLenum, GLfloat)) \
  ENTRY(void, glPixelTransferi, (GLenum, GLint)) \
  ENTRY(void, glPixelZoom, (GLfloat, GLfloat)) \
  ENTRY(void, glPointSize, (GLfloat)) \
  ENTRY(void, glPolygonMode, (GLenum, GLenum)) \
  ENTRY(void, glPolygonOffset, (GLfloat, GLfloat)) \
  ENTRY(void, glPolygonStipple, (const GLubyte *)) \
  ENTRY(void, glPopAttrib, ()) \
  ENTRY(void, glPopClientAttrib, ()) \
  ENTRY(void, glPopMatrix, ()) \
  ENTRY(void, glPopName, ()) \
  ENTRY(void, glPrioritizeTextures, (GLsizei, const GLuint *, const GLclampf *)) \
  ENTRY(void, glPushAttrib, (GLbitfield)) \
  ENTRY(void, glPushClientAttrib, (GLbitfield)) \
  ENTRY(void, glPushMatrix, ()) \
  ENTRY(void, glPushName, (GLuint)) \
  ENTRY(void, glRasterPos2d, (GLdouble, GLdouble)) \
  ENTRY(void, glRasterPos2dv, (const GLdouble *)) \
  ENTRY(void, glRasterPos2f, (GLfloat, GLfloat)) \
  ENTRY(void, glRasterPos2fv, (const GLfloat *)) \
  ENTRY(void, glRasterPos2i, (GLint, GLint)) \
  ENTRY(void, glRasterPos2iv, (const GLint *)) \
  ENTRY(void, glRasterPos2s, (GLshort, GLshort)) \
  ENTRY(void, glRasterPos2sv, (const GLshort *)) \
  ENTRY(void, glRasterPos3d, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glRasterPos3dv, (const GLdouble *)) \
  ENTRY(void, glRasterPos3f, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glRasterPos3fv, (const GLfloat *)) \
  ENTRY(void, glRasterPos3i, (GLint, GLint, GLint)) \
  ENTRY(void, glRasterPos3iv, (const GLint *)) \
  ENTRY(void, glRasterPos3s, (GLshort, GLshort, GLshort)) \
  ENTRY(void, glRasterPos3sv, (const GLshort *)) \
  ENTRY(void, glRasterPos4d, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glRasterPos4dv, (const GLdouble *)) \
  ENTRY(void, glRasterPos4f, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glRasterPos4fv, (const GLfloat *)) \
  ENTRY(void, glRasterPos4i, (GLint, GLint, GLint, GLint)) \
  ENTRY(void, glRasterPos4iv, (const GLint *)) \
  ENTRY(void, glRasterPos4s, (GLshort, GLshort, GLshort, GLshort)) \
  ENTRY(void, glRasterPos4sv, (const GLshort *)) \
  ENTRY(void, glReadBuffer, (GLenum)) \
  ENTRY(void, glReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid *)) \
  ENTRY(void, glRectd, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glRectdv, (const GLdouble *, const GLdouble *)) \
  ENTRY(void, glRectf, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glRectfv, (const GLfloat *, const GLfloat *)) \
  ENTRY(void, glRecti, (GLint, GLint, GLint, GLint)) \
  ENTRY(void, glRectiv, (const GLint *, const GLint *)) \
  ENTRY(void, glRects, (GLshort, GLshort, GLshort, GLshort)) \
  ENTRY(void, glRectsv, (const GLshort *, const GLshort *)) \
  ENTRY(GLint, glRenderMode, (GLenum)) \
  ENTRY(void, glRotated, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glRotatef, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glScaled, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glScalef, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glScissor, (GLint, GLint, GLsizei, GLsizei)) \
  ENTRY(void, glSelectBuffer, (GLsizei, GLuint *)) \
  ENTRY(void, glShadeModel, (GLenum)) \
  ENTRY(void, glStencilFunc, (GLenum, GLint, GLuint)) \
  ENTRY(void, glStencilMask, (GLuint)) \
  ENTRY(void, glStencilOp, (GLenum, GLenum, GLenum)) \
  ENTRY(void, glTexCoord1d, (GLdouble)) \
  ENTRY(void, glTexCoord1dv, (const GLdouble *)) \
  ENTRY(void, glTexCoord1f, (GLfloat)) \
  ENTRY(void, glTexCoord1fv, (const GLfloat *)) \
  ENTRY(void, glTexCoord1i, (GLint)) \
  ENTRY(void, glTexCoord1iv, (const GLint *)) \
  ENTRY(void, glTexCoord1s, (GLshort)) \
  ENTRY(void, glTexCoord1sv, (const GLshort *)) \
  ENTRY(void, glTexCoord2d, (GLdouble, GLdouble)) \
  ENTRY(void, glTexCoord2dv, (const GLdouble *)) \
  ENTRY(void, glTexCoord2f, (GLfloat, GLfloat)) \
  ENTRY(void, glTexCoord2fv, (const GLfloat *)) \
  ENTRY(void, glTexCoord2i, (GLint, GLint)) \
  ENTRY(void, glTexCoord2iv, (const GLint *)) \
  ENTRY(void, glTexCoord2s, (GLshort, GLshort)) \
  ENTRY(void, glTexCoord2sv, (const GLshort *)) \
  ENTRY(void, glTexCoord3d, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glTexCoord3dv, (const GLdouble *)) \
  ENTRY(void, glTexCoord3f, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glTexCoord3fv, (const GLfloat *)) \
  ENTRY(void, glTexCoord3i, (GLint, GLint, GLint)) \
  ENTRY(void, glTexCoord3iv, (const GLint *)) \
  ENTRY(void, glTexCoord3s, (GLshort, GLshort, GLshort)) \
  ENTRY(void, glTexCoord3sv, (const GLshort *)) \
  ENTRY(void, glTexCoord4d, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glTexCoord4dv, (const GLdouble *)) \
  ENTRY(void, glTexCoord4f, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glTexCoord4fv, (const GLfloat *)) \
  ENTRY(void, glTexCoord4i, (GLint, GLint, GLint, GLint)) \
  ENTRY(void, glTexCoord4iv, (const GLint *)) \
  ENTRY(void, glTexCoord4s, (GLshort, GLshort, GLshort, GLshort)) \
  ENTRY(void, glTexCoord4sv, (const GLshort *)) \
  ENTRY(void, glTexCoordPointer, (GLint, GLenum, GLsizei, const GLvoid *)) \
  ENTRY(void, glTexEnvf, (GLenum, GLenum, GLfloat)) \
  ENTRY(void, glTexEnvfv, (GLenum, GLenum, const GLfloat *)) \
  ENTRY(void, glTexEnvi, (GLenum, GLenum, GLint)) \
  ENTRY(void, glTexEnviv, (GLenum, GLenum, const GLint *)) \
  ENTRY(void, glTexGend, (GLenum, GLenum, GLdouble)) \
  ENTRY(void, glTexGendv, (GLenum, GLenum, const GLdouble *)) \
  ENTRY(void, glTexGenf, (GLenum, GLenum, GLfloat)) \
  ENTRY(void, glTexGenfv, (GLenum, GLenum, const GLfloat *)) \
  ENTRY(void, glTexGeni, (GLenum, GLenum, GLint)) \
  ENTRY(void, glTexGeniv, (GLenum, GLenum, const GLint *)) \
  ENTRY(void, glTexImage1D, (GLenum, GLint, GLint, GLsizei, GLint, GLenum, GLenum, const GLvoid *)) \
  ENTRY(void, glTexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid *)) \
  ENTRY(void, glTexParameterf, (GLenum, GLenum, GLfloat)) \
  ENTRY(void, glTexParameterfv, (GLenum, GLenum, const GLfloat *)) \
  ENTRY(void, glTexParameteri, (GLenum, GLenum, GLint)) \
  ENTRY(void, glTexParameteriv, (GLenum, GLenum, const GLint *)) \
  ENTRY(void, glTexSubImage1D, (GLenum, GLint, GLint, GLsizei, GLenum, GLenum, const GLvoid *)) \
  ENTRY(void, glTexSubImage2D, (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const GLvoid *)) \
  ENTRY(void, glTranslated, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glTranslatef, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glVertex2d, (GLdouble, GLdouble)) \
  ENTRY(void, glVertex2dv, (const GLdouble *)) \
  ENTRY(void, glVertex2f, (GLfloat, GLfloat)) \
  ENTRY(void, glVertex2fv, (const GLfloat *)) \
  ENTRY(void, glVertex2i, (GLint, GLint)) \
  ENTRY(void, glVertex2iv, (const GLint *)) \
  ENTRY(void, glVertex2s, (GLshort, GLshort)) \
  ENTRY(void, glVertex2sv, (const GLshort *)) \
  ENTRY(void, glVertex3d, (GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glVertex3dv, (const GLdouble *)) \
  ENTRY(void, glVertex3f, (GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glVertex3fv, (const GLfloat *)) \
  ENTRY(void, glVertex3i, (GLint, GLint, GLint)) \
  ENTRY(void, glVertex3iv, (const GLint *)) \
  ENTRY(void, glVertex3s, (GLshort, GLshort, GLshort)) \
  ENTRY(void, glVertex3sv, (const GLshort *)) \
  ENTRY(void, glVertex4d, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, glVertex4dv, (const GLdouble *)) \
  ENTRY(void, glVertex4f, (GLfloat, GLfloat, GLfloat, GLfloat)) \
  ENTRY(void, glVertex4fv, (const GLfloat *)) \
  ENTRY(void, glVertex4i, (GLint, GLint, GLint, GLint)) \
  ENTRY(void, glVertex4iv, (const GLint *)) \
  ENTRY(void, glVertex4s, (GLshort, GLshort, GLshort, GLshort)) \
  ENTRY(void, glVertex4sv, (const GLshort *)) \
  ENTRY(void, glVertexPointer, (GLint, GLenum, GLsizei, const GLvoid *)) \
  ENTRY(void, glViewport, (GLint, GLint, GLsizei, GLsizei))
